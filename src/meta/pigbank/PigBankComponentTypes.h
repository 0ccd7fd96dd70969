#pragma once

namespace platform {
class ComponentRegistry;
}

namespace escape {

// Registers the piggy bank's screens under their class names with their template fields.
class PigBankComponentTypes {
 public:
  static void Register(platform::ComponentRegistry& registry);
};

}  // namespace escape
