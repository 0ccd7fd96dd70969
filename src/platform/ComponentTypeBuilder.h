/*
 * Turns member pointers, setters and functions into FieldBinder closures, filed in a ComponentType
 * under the field's template name. Each declaring call stores one closure and returns the builder,
 * so calls chain. Nothing is read at that point: a closure runs later with a FieldTarget and the
 * JSON value, casts the component to T, and either writes the member or returns a text saying what
 * was wrong. References take a longer path, through Resolve for lists and ResolveOne for a single
 * path. The closures don't capture the builder, so it can be a temporary, but the ComponentType
 * has to outlive it.
 */
#pragma once

#include "platform/ComponentType.h"
#include "platform/FieldValue.h"
#include "platform/GameObject.h"
#include "platform/TemplateBinding.h"
#include "platform/Transform.h"
#include "platform/WeakHandle.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// Declares the fields of a registered component type T (see ComponentRegistry::Register):
//   Value:     a data member or a one-argument setter, read with FieldValue;
//   Reference: a member that points at an object of the template by relative path: GameObject*,
//              Transform*, U* or WeakHandle<U> for a component type U, or a std::vector of one of these
//              filled from a list of paths;
//   Custom:    anything else, bound by a function that returns what was wrong, or nothing.
// Members and setters of T's base classes are welcome.
template <typename T>
class ComponentTypeBuilder {
 public:
  using CustomBinder = std::function<std::optional<std::string>(T&, const nlohmann::ordered_json&)>;

  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  template <typename V, typename Owner>
  ComponentTypeBuilder& Value(std::string name, V Owner::*member);
  template <typename V, typename Owner>
  ComponentTypeBuilder& Value(std::string name, void (Owner::*setter)(V));
  template <typename R, typename Owner>
  ComponentTypeBuilder& Reference(std::string name, R Owner::*member);
  ComponentTypeBuilder& Custom(std::string name, CustomBinder bind);

 private:
  // Left undefined on purpose for other kinds: a Reference member that is neither a pointer nor a
  // WeakHandle, alone or in a vector, fails to compile.
  template <typename R>
  struct ReferenceKind;
  template <typename U>
  struct ReferenceKind<U*> {
    using Target = U;
    static U* From(U* resolved) { return resolved; }
  };
  template <typename U>
  struct ReferenceKind<WeakHandle<U>> {
    using Target = U;
    static WeakHandle<U> From(U* resolved) { return WeakHandle<U>(resolved); }
  };

  // Writes out only on success, so a failed path leaves the caller's value alone.
  template <typename R>
  static std::optional<std::string> ResolveOne(FieldTarget target, const nlohmann::ordered_json& path,
                                               R& out);
  template <typename R>
  static std::optional<std::string> Resolve(FieldTarget target, const nlohmann::ordered_json& json, R& out);
  // The cast is unchecked. It holds because the create function stored beside these binders makes
  // a T, so a binder must not be run on a component of another type.
  static T& Bound(FieldTarget target) { return static_cast<T&>(target.component); }

  // Usually an entry of the registry's std::map, whose nodes stay put when more types are
  // registered.
  ComponentType& type_;
};

template <typename T>
template <typename V, typename Owner>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Value(std::string name, V Owner::*member) {
  static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the registered type");
  // Assignment through the index means a field name declared twice on one type keeps the later
  // binder.
  type_.fields[std::move(name)] = [member](FieldTarget target,
                                           const nlohmann::ordered_json& json) -> std::optional<std::string> {
    std::optional<V> value = FieldValue::Read<V>(json);
    // Returning before the write leaves the member with the value its constructor gave it.
    if (!value) {
      return "cannot read " + json.dump();
    }
    Bound(target).*member = std::move(*value);
    return std::nullopt;
  };
  return *this;
}

template <typename T>
template <typename V, typename Owner>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Value(std::string name, void (Owner::*setter)(V)) {
  static_assert(std::is_base_of_v<Owner, T>, "the setter must belong to the registered type");
  using Plain = std::remove_cvref_t<V>;
  type_.fields[std::move(name)] = [setter](FieldTarget target,
                                           const nlohmann::ordered_json& json) -> std::optional<std::string> {
    // A setter taking const std::string& has a reference type as V, which std::optional cannot
    // hold, so the value is read as the plain std::string.
    std::optional<Plain> value = FieldValue::Read<Plain>(json);
    if (!value) {
      return "cannot read " + json.dump();
    }
    (Bound(target).*setter)(std::move(*value));
    return std::nullopt;
  };
  return *this;
}

template <typename T>
template <typename R, typename Owner>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Reference(std::string name, R Owner::*member) {
  static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the registered type");
  type_.fields[std::move(name)] = [member](FieldTarget target, const nlohmann::ordered_json& json) {
    // R is deduced from the member's own type, which decides between a list and a single path.
    return Resolve(target, json, Bound(target).*member);
  };
  return *this;
}

template <typename T>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Custom(std::string name, CustomBinder bind) {
  type_.fields[std::move(name)] = [bind = std::move(bind)](FieldTarget target,
                                                           const nlohmann::ordered_json& json) {
    return bind(Bound(target), json);
  };
  return *this;
}

template <typename T>
template <typename R>
std::optional<std::string> ComponentTypeBuilder<T>::Resolve(FieldTarget target,
                                                            const nlohmann::ordered_json& json, R& out) {
  // A std::vector has both nested types and a raw pointer has neither, so this picks the list
  // branch at compile time.
  if constexpr (requires {
                  typename R::value_type;
                  typename R::allocator_type;
                }) {
    if (!json.is_array()) {
      return std::string("expects a list of paths");
    }
    // The list is built aside: if the third of three paths fails, its problem is returned and the
    // member keeps its old contents. An empty array is valid and empties the member.
    R resolved;
    for (const auto& path : json) {
      typename R::value_type item{};
      if (std::optional<std::string> problem = ResolveOne(target, path, item)) {
        return problem;
      }
      resolved.push_back(std::move(item));
    }
    out = std::move(resolved);
    return std::nullopt;
  } else {
    return ResolveOne(target, json, out);
  }
}

template <typename T>
template <typename R>
std::optional<std::string> ComponentTypeBuilder<T>::ResolveOne(FieldTarget target,
                                                               const nlohmann::ordered_json& path, R& out) {
  using Kind = ReferenceKind<R>;
  using U = typename Kind::Target;
  // Null is refused like any other non-string, and the number 5 gives "expects a path, got 5".
  if (!path.is_string()) {
    return "expects a path, got " + path.dump();
  }
  const std::string text = path.get<std::string>();
  // The search starts from the object that will own the component, which makes paths relative to
  // it.
  GameObject* object = TemplateBinding::FindObject(target.owner, text);
  if (object == nullptr) {
    return "no object at '" + text + "'";
  }
  U* resolved = nullptr;
  // An object and its transform are reached directly; any other U is looked up as a component on
  // the object found.
  if constexpr (std::is_same_v<U, GameObject>) {
    resolved = object;
  } else if constexpr (std::is_same_v<U, Transform>) {
    resolved = &object->GetTransform();
  } else {
    resolved = target.binding.FindComponent<U>(*object);
    if (resolved == nullptr) {
      return "'" + text + "' has no " + TemplateBinding::ReadableTypeName(typeid(U));
    }
  }
  out = Kind::From(resolved);
  return std::nullopt;
}

}  // namespace platform
