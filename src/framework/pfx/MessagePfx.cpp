/*
 * Fills the label on each entry, clearing it when arg1 holds no string so that a reused effect
 * drops its old text.
 */
#include "framework/pfx/MessagePfx.h"

#include "platform/ui/Label.h"

#include <string>

namespace escape {

void MessagePfx::OnEnter(const PfxInfo& info) {
  PfxBehaviour::OnEnter(info);
  if (platform::Label* label = text_.Get()) {
    const auto* text = std::any_cast<std::string>(&info.arg1);
    label->SetText(text != nullptr ? *text : std::string());
  }
}

}  // namespace escape
