/*
 * Fills a plain label from its own language key; an object without a label is left alone.
 */
#include "framework/LanguageText.h"

#include "framework/MultilingualExtend.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace escape {

void LanguageText::OnSet() {
  if (platform::Label* label = GetGameObject().GetComponent<platform::Label>()) {
    MultilingualExtend::SetLanguageBySelfKey(*label);
  }
}

}  // namespace escape
