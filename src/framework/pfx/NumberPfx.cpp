/*
 * Writes the number on each entry, so a reused effect shows the current play's value.
 */
#include "framework/pfx/NumberPfx.h"

#include "platform/ui/Label.h"

#include <string>

namespace escape {

void NumberPfx::OnEnter(const PfxInfo& info) {
  PfxBehaviour::OnEnter(info);
  if (platform::Label* label = text_.Get()) {
    label->SetText(std::to_string(info.arg0));
  }
}

}  // namespace escape
