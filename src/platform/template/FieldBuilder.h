/*
 * Turns field declarations into named functions that read one JSON value into a C++ object. Each
 * declaring method wraps a member, setter or function in a binder and hands it to the sink at
 * once, so the builder itself stores no fields. A binder returns nothing on success or a text
 * saying what was wrong, and an enclosing record puts the key or index in front of that text.
 * Plain values go through FieldValue, references through TemplateBinding, and records through a
 * field table of their own that is built at declaration.
 */
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/WeakHandle.h"
#include "platform/template/BindContext.h"
#include "platform/template/FieldValue.h"
#include "platform/template/TemplateBinding.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// Declares the template fields of a type T: a registered component (see ComponentRegistry::Register) or a
// plain record inside one.
//   Value:     a data member or a one-argument setter, read with FieldValue;
//   Reference: a member that points at an object of the template by a path relative to the component's
//              object: GameObject*, Transform*, U* or WeakHandle<U> for a component type U, or a std::vector
//              of one of these filled from a list of paths;
//   Record / Records: a member record (or a std::vector of them) filled from a JSON object (or a list of
//              them) whose keys are the record's own fields, declared by a function given a FieldBuilder;
//              a record with a bad field is left as it was;
//   Custom:    anything else, bound by a function that returns what was wrong, or nothing.
// Members and setters of T's base classes are welcome.
template <typename T>
class FieldBuilder {
 public:
  using Binder =
      std::function<std::optional<std::string>(T&, const BindContext&, const nlohmann::ordered_json&)>;
  using Sink = std::function<void(std::string, Binder)>;
  using CustomBinder = std::function<std::optional<std::string>(T&, const nlohmann::ordered_json&)>;
  template <typename Item>
  using Describe = std::function<void(FieldBuilder<Item>&)>;

  explicit FieldBuilder(Sink sink) : sink_(std::move(sink)) {}

  // Owner is separate from T since a pointer to an inherited member names the class that declares
  // it: Collider's SetIsTrigger declared for a BoxCollider gives Owner = Collider.
  template <typename V, typename Owner>
  FieldBuilder& Value(std::string name, V Owner::*member);
  template <typename V, typename Owner>
  FieldBuilder& Value(std::string name, void (Owner::*setter)(V));
  template <typename R, typename Owner>
  FieldBuilder& Reference(std::string name, R Owner::*member);
  // type_identity_t keeps describe out of deduction: Item comes from the member alone, and a
  // lambda can then convert to the std::function.
  template <typename Item, typename Owner>
  FieldBuilder& Record(std::string name, Item Owner::*member, std::type_identity_t<Describe<Item>> describe);
  template <typename Item, typename Owner>
  FieldBuilder& Records(std::string name, std::vector<Item> Owner::*member,
                        std::type_identity_t<Describe<Item>> describe);
  FieldBuilder& Custom(std::string name, CustomBinder bind);

 private:
  template <typename Item>
  using ItemFields = std::map<std::string, typename FieldBuilder<Item>::Binder, std::less<>>;

  // Declared without a body, so a member whose type matches neither specialisation below fails to
  // compile.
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

  template <typename R>
  static std::optional<std::string> ResolveOne(const BindContext& context, const nlohmann::ordered_json& path,
                                               R& out);
  template <typename R>
  static std::optional<std::string> Resolve(const BindContext& context, const nlohmann::ordered_json& json,
                                            R& out);
  template <typename Item>
  static std::shared_ptr<const ItemFields<Item>> DescribeItem(const Describe<Item>& describe);
  template <typename Item>
  static std::optional<std::string> BindItem(const ItemFields<Item>& fields, Item& item,
                                             const BindContext& context, const nlohmann::ordered_json& json);

  // Decides where a field ends up: in a registered type, in a record's table, or nowhere when the
  // type name was already taken. Copies of the builder share that destination, so a chain may go
  // on in another function.
  Sink sink_;
};

template <typename T>
template <typename V, typename Owner>
FieldBuilder<T>& FieldBuilder<T>::Value(std::string name, V Owner::*member) {
  static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the declared type");
  sink_(std::move(name),
        [member](T& target, const BindContext&,
                 const nlohmann::ordered_json& json) -> std::optional<std::string> {
          // V picks the accepted JSON: an int member takes 3 or 3.0 but not 2.5, and a refused
          // value leaves the member as it was.
          std::optional<V> value = FieldValue::Read<V>(json);
          if (!value) {
            return "cannot read " + json.dump();
          }
          target.*member = std::move(*value);
          return std::nullopt;
        });
  return *this;
}

template <typename T>
template <typename V, typename Owner>
FieldBuilder<T>& FieldBuilder<T>::Value(std::string name, void (Owner::*setter)(V)) {
  static_assert(std::is_base_of_v<Owner, T>, "the setter must belong to the declared type");
  using Plain = std::remove_cvref_t<V>;
  sink_(std::move(name),
        [setter](T& target, const BindContext&,
                 const nlohmann::ordered_json& json) -> std::optional<std::string> {
          // Plain is the parameter type without const and reference. A setter taking const
          // std::string& needs this, as an optional cannot hold a reference.
          std::optional<Plain> value = FieldValue::Read<Plain>(json);
          if (!value) {
            return "cannot read " + json.dump();
          }
          (target.*setter)(std::move(*value));
          return std::nullopt;
        });
  return *this;
}

template <typename T>
template <typename R, typename Owner>
FieldBuilder<T>& FieldBuilder<T>::Reference(std::string name, R Owner::*member) {
  static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the declared type");
  sink_(std::move(name), [member](T& target, const BindContext& context, const nlohmann::ordered_json& json) {
    return Resolve(context, json, target.*member);
  });
  return *this;
}

template <typename T>
template <typename Item, typename Owner>
FieldBuilder<T>& FieldBuilder<T>::Record(std::string name, Item Owner::*member,
                                         std::type_identity_t<Describe<Item>> describe) {
  static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the declared type");
  // The field table is built once, while the field is being declared, and copies of this binder
  // share it.
  sink_(std::move(name), [member, fields = DescribeItem(describe)](T& target, const BindContext& context,
                                                                   const nlohmann::ordered_json& json) {
    // Starts from a copy of the present record, so keys absent from the JSON keep their values.
    // With a = 1 and b = 2, binding {"a": 5} gives 5 and 2; if a later key is bad, the copy is
    // dropped and the member stays at 1 and 2.
    Item item = target.*member;
    std::optional<std::string> problem = BindItem(*fields, item, context, json);
    if (!problem) {
      target.*member = std::move(item);
    }
    return problem;
  });
  return *this;
}

template <typename T>
template <typename Item, typename Owner>
FieldBuilder<T>& FieldBuilder<T>::Records(std::string name, std::vector<Item> Owner::*member,
                                          std::type_identity_t<Describe<Item>> describe) {
  static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the declared type");
  sink_(std::move(name),
        [member, fields = DescribeItem(describe)](
            T& target, const BindContext& context,
            const nlohmann::ordered_json& json) -> std::optional<std::string> {
          if (!json.is_array()) {
            return std::string("expects a list of records");
          }
          // Unlike in Record, nothing is carried over: the elements begin value-initialised and
          // replace the whole old list, so an empty JSON array clears it. Item must be
          // default-constructible.
          std::vector<Item> items(json.size());
          for (std::size_t i = 0; i < items.size(); ++i) {
            if (std::optional<std::string> problem = BindItem(*fields, items[i], context, json[i])) {
              // A bad speed in the second record reads [1].speed: cannot read "fast", with the
              // index added here and the key by BindItem.
              return "[" + std::to_string(i) + "]." + *problem;
            }
          }
          target.*member = std::move(items);
          return std::nullopt;
        });
  return *this;
}

template <typename T>
FieldBuilder<T>& FieldBuilder<T>::Custom(std::string name, CustomBinder bind) {
  sink_(std::move(name),
        [bind = std::move(bind)](T& target, const BindContext&, const nlohmann::ordered_json& json) {
          // The context is not passed on, so a custom binder cannot resolve template paths through
          // it.
          return bind(target, json);
        });
  return *this;
}

template <typename T>
template <typename Item>
std::shared_ptr<const typename FieldBuilder<T>::template ItemFields<Item>> FieldBuilder<T>::DescribeItem(
    const Describe<Item>& describe) {
  auto fields = std::make_shared<ItemFields<Item>>();
  // Assignment by key means that a field declared twice keeps the later binder, whereas a
  // component name registered twice keeps the first.
  FieldBuilder<Item> builder([fields](std::string name, typename FieldBuilder<Item>::Binder binder) {
    (*fields)[std::move(name)] = std::move(binder);
  });
  describe(builder);
  return fields;
}

// Takes the JSON keys in their written order and stops at the first problem, which can leave item
// half filled; callers therefore pass a copy or a new element. A declared field missing from the
// JSON is no error, but an unknown key is.
template <typename T>
template <typename Item>
std::optional<std::string> FieldBuilder<T>::BindItem(const ItemFields<Item>& fields, Item& item,
                                                     const BindContext& context,
                                                     const nlohmann::ordered_json& json) {
  if (!json.is_object()) {
    return "expects a record object, got " + json.dump();
  }
  for (const auto& [key, value] : json.items()) {
    const auto field = fields.find(key);
    if (field == fields.end()) {
      return key + ": unknown field";
    }
    if (std::optional<std::string> problem = field->second(item, context, value)) {
      return key + ": " + *problem;
    }
  }
  return std::nullopt;
}

template <typename T>
template <typename R>
std::optional<std::string> FieldBuilder<T>::Resolve(const BindContext& context,
                                                    const nlohmann::ordered_json& json, R& out) {
  // Having both value_type and allocator_type marks R as a vector; a raw pointer has neither and
  // takes the single path.
  if constexpr (requires {
                  typename R::value_type;
                  typename R::allocator_type;
                }) {
    if (!json.is_array()) {
      return std::string("expects a list of paths");
    }
    // Collected aside so that one bad path leaves the member's old list in place.
    R resolved;
    for (const auto& path : json) {
      typename R::value_type item{};
      if (std::optional<std::string> problem = ResolveOne(context, path, item)) {
        return problem;
      }
      resolved.push_back(std::move(item));
    }
    out = std::move(resolved);
    return std::nullopt;
  } else {
    return ResolveOne(context, json, out);
  }
}

template <typename T>
template <typename R>
std::optional<std::string> FieldBuilder<T>::ResolveOne(const BindContext& context,
                                                       const nlohmann::ordered_json& path, R& out) {
  using Kind = ReferenceKind<R>;
  using U = typename Kind::Target;
  // Tested first because get<std::string>() throws on another JSON type. A JSON null is refused
  // here too.
  if (!path.is_string()) {
    return "expects a path, got " + path.dump();
  }
  const std::string text = path.get<std::string>();
  GameObject* object = TemplateBinding::FindObject(context.owner, text);
  if (object == nullptr) {
    return "no object at '" + text + "'";
  }
  U* resolved = nullptr;
  if constexpr (std::is_same_v<U, GameObject>) {
    resolved = object;
  } else if constexpr (std::is_same_v<U, Transform>) {
    resolved = &object->GetTransform();
  } else {
    // Asked through the binding and not the object, because components of the template may still
    // be waiting to be attached.
    resolved = context.binding.FindComponent<U>(*object);
    if (resolved == nullptr) {
      return "'" + text + "' has no " + TemplateBinding::ReadableTypeName(typeid(U));
    }
  }
  // Reached after the checks have passed, so a failure leaves the old reference.
  out = Kind::From(resolved);
  return std::nullopt;
}

}  // namespace platform
