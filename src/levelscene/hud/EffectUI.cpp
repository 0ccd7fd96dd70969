/*
 * Shares one effects layer through a weak handle; once that layer is destroyed, the next Create
 * makes a new one.
 */
#include "levelscene/hud/EffectUI.h"

#include "framework/ui/UIManager.h"

namespace escape {

EffectUI* EffectUI::Create() {
  if (EffectUI* existing = Get()) {
    return existing;
  }
  EffectUI* ui = UIManager::AddNode<EffectUI>(kTemplate, kLayer);
  _ui = platform::WeakHandle<EffectUI>(ui);
  return ui;
}

}  // namespace escape
