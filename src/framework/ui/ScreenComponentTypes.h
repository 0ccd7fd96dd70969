#pragma once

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

private:
  template <typename T>
  static platform::FieldBuilder<T>& DialogFields(platform::FieldBuilder<T>& builder);
};

}  // namespace escape
