#pragma once

namespace platform {
class ComponentRegistry;
template <typename T>
class FieldBuilder;
}  // namespace platform

namespace escape {

// Registers the store page's components under their class names with their template fields.
class StoreComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);

 private:
  // The row height and the optional button every row and item has.
  template <typename T>
  static platform::FieldBuilder<T>& BoardFields(platform::FieldBuilder<T>& builder);
};

}  // namespace escape
