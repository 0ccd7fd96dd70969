/*
 * Turns a JSON template into live objects in three passes that share one Build. The first walks
 * the nodes, creates the objects, places them and queues their components unattached. The second
 * binds the fields of the queued components, when the whole tree exists and a reference can reach
 * any object in it. The third attaches the components in queue order, which the walk has arranged
 * children first. The queue points into the JSON document, so the document must outlive all three
 * passes.
 */
#include "platform/template/TemplateInstantiator.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"
#include "platform/template/BindContext.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/FieldValue.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateBinding.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// The pointer leads into the node itself and is valid only while the document lives. On a node
// that is not an object the lookup finds nothing, so callers get null there too.
const Json* Member(const Json& node, const char* key) {
  const auto found = node.find(key);
  return found != node.end() ? &*found : nullptr;
}

// Reads node[key] as V; a missing key gives nothing quietly, a bad value gives nothing with a warning.
template <typename V>
std::optional<V> Read(const Json& node, const char* key, const std::string& path, const GameObject& object,
                      const char* section = nullptr) {
  const Json* value = Member(node, key);
  if (value == nullptr) {
    return std::nullopt;
  }
  // An empty result here means the value was present but unreadable, which is why it is reported
  // while a missing key is not. The optional section only extends the message, as in "rect.pivot".
  std::optional<V> read = FieldValue::Read<V>(*value);
  if (!read) {
    Log::Warning("template '", path, "': node '", object.Path(), "': ", section != nullptr ? section : "",
                 section != nullptr ? "." : "", key, ": cannot read ", value->dump());
  }
  return read;
}

// node[key] when it is a text; the fallback, with a warning when present but not a text.
std::string TextMember(const Json& node, const char* key, std::string fallback, const std::string& path,
                       const GameObject& parent) {
  const Json* value = Member(node, key);
  if (value == nullptr) {
    return fallback;
  }
  if (!value->is_string()) {
    Log::Warning("template '", path, "': node '", parent.Path(), "': ", key, " must be a text, got ",
                 value->dump());
    return fallback;
  }
  return value->get<std::string>();
}

// node[key] when it is an object; null, with a warning when present but not an object.
const Json* ObjectMember(const Json& node, const char* key, const std::string& path,
                         const GameObject& object) {
  const Json* value = Member(node, key);
  if (value != nullptr && !value->is_object()) {
    Log::Warning("template '", path, "': node '", object.Path(), "': ", key, " must be an object");
    return nullptr;
  }
  return value;
}

const Json* ListMember(const Json& node, const char* key, const std::string& path, const GameObject& object) {
  const Json* list = Member(node, key);
  if (list != nullptr && !list->is_array()) {
    Log::Warning("template '", path, "': node '", object.Path(), "': ", key, " must be a list");
    return nullptr;
  }
  return list;
}

// "Screens/ScoreRow" gives "ScoreRow"; a path without a slash is returned whole.
std::string LastSegment(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

TemplateInstantiator::TemplateInstantiator(Engine& engine, Resources& resources,
                                           const ComponentRegistry& registry)
    : engine_(engine), resources_(resources), registry_(registry) {}

// Each call has its own Build, so nothing stays queued between calls, and nesting is counted from
// 0.
GameObject* TemplateInstantiator::Instantiate(std::string_view path, GameObject* parent) {
  Build build;
  return Attach(BuildTemplate(path, parent, LastSegment(path), build, 0), build);
}

GameObject* TemplateInstantiator::Instantiate(const nlohmann::ordered_json& document, std::string_view path,
                                              GameObject* parent) {
  // Pending components keep pointers to their fields inside the document, but the Build ends with
  // this call, so the caller may drop the document afterwards.
  Build build;
  return Attach(BuildNode(document, std::string(path), parent, LastSegment(path), build, 0), build);
}

// A null root means no object was created: building gives up on a top node only before its object
// exists, so nothing is queued either.
GameObject* TemplateInstantiator::Attach(GameObject* root, Build& build) {
  if (root == nullptr) {
    return nullptr;
  }
  // Binding must finish for the whole tree first. The waiting lists hold raw pointers to
  // components still owned by the queue, and a component attached early could run its hooks while
  // its own fields or those of others were unset.
  BindFields(build);
  for (PendingComponent& pending : build.components) {
    // Before attaching, this only sets the flag: a disabled component never sees an enable hook.
    pending.component->SetEnabled(pending.enabled);
    // Ownership passes to the object here; the queue entry keeps an empty pointer.
    pending.owner->AttachComponent(std::move(pending.component));
  }
  return root;
}

GameObject* TemplateInstantiator::BuildTemplate(std::string_view path, GameObject* parent, std::string name,
                                                Build& build, int depth) {
  // The depth counts templates inside templates, not levels of children. The outermost is 0 and
  // the one at depth 8 is still built; at 9 the branch is dropped, which also ends a template that
  // names itself.
  if (depth > kMaxNesting) {
    Log::Warning("template '", path, "' not built: templates nest deeper than ", kMaxNesting);
    return nullptr;
  }
  const Json* document = resources_.LoadTemplate(path);
  if (document == nullptr) {
    Log::Warning("template '", path, "' could not be instantiated");
    return nullptr;
  }
  return BuildNode(*document, std::string(path), parent, std::move(name), build, depth);
}

// Builds one node and its subtree, and returns null only when the node names another template that
// cannot be built. In that case no object has been made for it.
GameObject* TemplateInstantiator::BuildNode(const Json& node, const std::string& path, GameObject* parent,
                                            std::string name, Build& build, int depth) {
  GameObject* object = nullptr;
  if (const Json* nested = Member(node, "template")) {
    if (!nested->is_string()) {
      Log::Warning("template '", path, "': node '", name, "': template must be a path");
      return nullptr;
    }
    // The name travels down with the call, so the object is created under the outer node's name,
    // and the shared Build queues the nested components with the rest.
    object = BuildTemplate(nested->get<std::string>(), parent, name, build, depth + 1);
    if (object == nullptr) {
      return nullptr;
    }
    // Applied after the nested template has set its own values, so the outer node wins. In this
    // branch only activity, transform and rect are read; components, children and layers listed on
    // the node have no effect.
    if (const auto active = Read<bool>(node, "active", path, *object)) {
      object->SetActive(*active);
    }
    ApplyPlacement(node, path, *object);
    return object;
  }

  object = &engine_.CreateObject(std::move(name), parent);
  // Marks where this object's components will start in the shared queue; entries before it belong
  // to nodes visited earlier.
  const std::size_t first_pending = build.components.size();
  if (const auto active = Read<bool>(node, "active", path, *object)) {
    object->SetActive(*active);
  }
  if (const auto layer = Read<std::string>(node, "renderLayer", path, *object)) {
    object->SetRenderLayer(*layer);
  }
  if (const auto layer = Read<std::string>(node, "physicsLayer", path, *object)) {
    object->SetPhysicsLayer(*layer);
  }
  ApplyPlacement(node, path, *object);
  AddComponents(node, path, *object, build);
  // This object's components go after its children's, so that children are attached first.
  std::vector<PendingComponent> own(std::make_move_iterator(build.components.begin() + first_pending),
                                    std::make_move_iterator(build.components.end()));
  // With 2 entries queued before and 3 added by this node, entries 2 to 4 are now held in own and
  // the queue is cut back to 2. The children then append theirs from index 2, and the 3 return
  // behind them.
  build.components.resize(first_pending);
  if (const Json* children = ListMember(node, "children", path, *object)) {
    for (const Json& child : *children) {
      if (!child.is_object()) {
        Log::Warning("template '", path, "': node '", object->Path(), "': a child is not an object");
        continue;
      }
      // The depth is passed on unchanged because a child is still in the same template. A null
      // result is ignored, so a child that fails costs only its own branch.
      BuildNode(child, path, object, TextMember(child, "name", "GameObject", path, *object), build, depth);
    }
  }
  std::move(own.begin(), own.end(), std::back_inserter(build.components));
  return object;
}

// Writes only the members that are present and readable. That lets a node override part of a
// nested template: a rect with just a pivot leaves the size and anchors set inside it alone.
void TemplateInstantiator::ApplyPlacement(const Json& node, const std::string& path, GameObject& object) {
  if (const Json* transform = ObjectMember(node, "transform", path, object)) {
    Transform& target = object.GetTransform();
    if (const auto position = Read<Vector3>(*transform, "position", path, object, "transform")) {
      target.SetLocalPosition(*position);
    }
    if (const auto rotation = Read<Vector3>(*transform, "rotation", path, object, "transform")) {
      target.SetLocalEulerAngles(*rotation);
    }
    if (const auto scale = Read<Vector3>(*transform, "scale", path, object, "transform")) {
      target.SetLocalScale(*scale);
    }
  }
  const Json* rect = ObjectMember(node, "rect", path, object);
  if (rect == nullptr) {
    return;
  }
  // A nested template may already have given the object a RectTransform, so that one is reused. A
  // new one is attached at once instead of queued, and binders therefore find it as an attached
  // component.
  RectTransform* target = object.GetComponent<RectTransform>();
  if (target == nullptr) {
    target = object.AddComponent<RectTransform>();
  }
  if (const auto anchor = Read<Vector2>(*rect, "anchorMin", path, object, "rect")) {
    target->SetAnchorMin(*anchor);
  }
  if (const auto anchor = Read<Vector2>(*rect, "anchorMax", path, object, "rect")) {
    target->SetAnchorMax(*anchor);
  }
  if (const auto pivot = Read<Vector2>(*rect, "pivot", path, object, "rect")) {
    target->SetPivot(*pivot);
  }
  if (const auto size = Read<Vector2>(*rect, "sizeDelta", path, object, "rect")) {
    target->SetSizeDelta(*size);
  }
  if (const auto position = Read<Vector2>(*rect, "anchoredPosition", path, object, "rect")) {
    target->SetAnchoredPosition(*position);
  }
}

// Creates the listed components and queues them in list order, without attaching them or reading
// their field values. An unknown type skips that entry alone.
void TemplateInstantiator::AddComponents(const Json& node, const std::string& path, GameObject& object,
                                         Build& build) {
  const Json* components = ListMember(node, "components", path, object);
  if (components == nullptr) {
    return;
  }
  for (const Json& entry : *components) {
    const std::string type_name = entry.is_object() ? TextMember(entry, "type", "", path, object) : "";
    const ComponentType* type = registry_.Find(type_name);
    if (type == nullptr) {
      Log::Warning("template '", path, "': node '", object.Path(), "': unknown component type '", type_name,
                   "'");
      continue;
    }
    const Json* fields = ObjectMember(entry, "fields", path, object);
    // Missing or unusable fields are stored as null and leave the component as created. The
    // enabled flag is true unless the entry says otherwise, and is applied in Attach.
    PendingComponent pending{type->create(), type, &object,
                             fields,         path, Read<bool>(entry, "enabled", path, object).value_or(true)};
    // The raw pointer must be taken before the move below empties pending. It remains correct
    // while the queue is reordered, since moving a unique_ptr does not move the component.
    build.waiting[&object].push_back(pending.component.get());
    build.components.push_back(std::move(pending));
  }
}

// Looks up a binder by name for each field and hands it the component, its owner and the JSON
// value. A field that fails does not stop the ones after it.
void TemplateInstantiator::BindFields(Build& build) {
  const TemplateBinding binding(build.waiting);
  for (PendingComponent& pending : build.components) {
    if (pending.fields == nullptr) {
      continue;
    }
    // The ordered JSON type keeps keys as written, so fields are bound in document order.
    for (const auto& [field, value] : pending.fields->items()) {
      const auto binder = pending.type->fields.find(field);
      if (binder == pending.type->fields.end()) {
        Log::Warning("template '", pending.template_path, "': ", pending.type->name, ".", field,
                     ": unknown field");
        continue;
      }
      std::optional<std::string> problem;
      const auto bind = [&] {
        problem = binder->second(*pending.component, BindContext{*pending.owner, binding}, value);
      };
      // Passed as a callable, so the label is put together only if GuardedCall asks for it.
      const auto describe = [&] {
        return "template '" + pending.template_path + "': " + pending.type->name + "." + field;
      };
      // The binder's own complaint is reported only when GuardedCall returns true.
      if (GuardedCall(bind, describe) && problem) {
        Log::Warning("template '", pending.template_path, "': ", pending.type->name, ".", field, ": ",
                     *problem);
      }
    }
  }
}

}  // namespace platform
