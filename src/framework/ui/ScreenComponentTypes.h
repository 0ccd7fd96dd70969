#pragma once

#include "framework/ui/DialogBase.h"
#include "platform/template/FieldBuilder.h"

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the screen components (layers, dialogs and their animations, message box, waiting dialog, tips)
// under their class names with their template fields.
class ScreenComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);

  // The template fields every dialog has, for the registrations of dialogs in the layers above.
  template <typename T>
  static platform::FieldBuilder<T>& DialogFields(platform::FieldBuilder<T>& builder) {
    return builder.Reference("root", &DialogBase::root_)
        .Value("maskAlpha", &DialogBase::mask_alpha_)
        .Value("isOpenMaskAnimation", &DialogBase::is_open_mask_animation_)
        .Value("asyncDialogIsClose", &DialogBase::async_dialog_is_close_);
  }
};

}  // namespace escape
