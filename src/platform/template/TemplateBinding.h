#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform {

// What a field binder may ask while a template's components are being bound: they are built but not yet
// attached to their objects, so component lookups see both the attached and the waiting ones.
class TemplateBinding {
 public:
  using WaitingComponents = std::unordered_map<const GameObject*, std::vector<Component*>>;

  explicit TemplateBinding(const WaitingComponents& waiting) : waiting_(waiting) {}

  // A path of child names relative to `from`; "" or "." is `from` itself. Null when absent.
  static GameObject* FindObject(GameObject& from, std::string_view path);
  // The first U on the object, attached or waiting; null when none.
  template <typename U>
  U* FindComponent(const GameObject& object) const;

  // For messages: "platform::Image".
  static std::string ReadableTypeName(const std::type_info& type);

 private:
  const WaitingComponents& waiting_;
};

template <typename U>
U* TemplateBinding::FindComponent(const GameObject& object) const {
  if (U* attached = object.GetComponent<U>()) {
    return attached;
  }
  if (const auto waiting = waiting_.find(&object); waiting != waiting_.end()) {
    for (Component* component : waiting->second) {
      if (U* match = dynamic_cast<U*>(component)) {
        return match;
      }
    }
  }
  return nullptr;
}

}  // namespace platform
