#pragma once

namespace platform {
class ComponentRegistry;
template <typename T>
class FieldBuilder;
}  // namespace platform

namespace escape {

// Registers the gift dialogs' and reward cells' components under their class names with their template
// fields.
class GiftUIComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);

 private:
  // The fields every dialog of the gift-dialog family shares.
  template <typename T>
  static platform::FieldBuilder<T>& GiftDialogFields(platform::FieldBuilder<T>& builder);
};

}  // namespace escape
