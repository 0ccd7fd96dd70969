#pragma once

#include "platform/core/Component.h"
#include "platform/core/Trackable.h"
#include "platform/core/Transform.h"
#include "platform/core/WeakHandle.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class Engine;
class Scene;

// A scene object: name, activity, place in the hierarchy, layers, a Transform and owned components.
// Made by Engine::CreateObject; owned by its parent, or by its scene when it is a root. Destroy() is deferred
// to the end of the frame and takes the children along; keep a WeakHandle, not a pointer, past the current
// call.
class GameObject final : public Trackable {
 public:
  ~GameObject();

  Engine& GetEngine() const { return engine_; }
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  WeakHandle<GameObject> Handle() { return WeakHandle<GameObject>(this); }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Names from the root down, joined by "/".
  std::string Path() const;

  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  // Runs the enable or disable hooks of every component whose state changes, children included.
  void SetActive(bool active);

  // Honoured for root objects: Engine::LoadScene keeps them.
  bool SurvivesSceneChange() const { return survives_scene_change_; }
  void SetSurvivesSceneChange(bool survives) { survives_scene_change_ = survives; }

  // Layer names; both start as "Default".
  const std::string& PhysicsLayer() const { return physics_layer_; }
  void SetPhysicsLayer(std::string layer) { physics_layer_ = std::move(layer); }
  const std::string& RenderLayer() const { return render_layer_; }
  void SetRenderLayer(std::string layer) { render_layer_ = std::move(layer); }

  // Null for a root.
  GameObject* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  // Null when out of range.
  GameObject* Child(std::size_t index) const;
  // The scene this object's root belongs to.
  Scene& OwningScene() const;
  bool IsDescendantOf(const GameObject& ancestor) const;
  // A null parent makes it a root of the active scene. Keeping the world pose recomputes the local values;
  // otherwise the local values stay and the world pose follows the new parent. Refuses (with an error log) a
  // parent that is this object, one of its descendants, or belongs to another engine.
  void SetParent(GameObject* parent, bool keep_world_pose = true);
  // A direct child by name, or a "/"-separated path of child names ("Panel/Title"); null when absent.
  GameObject* FindChild(std::string_view name_or_path) const;

  // Constructs T (a Component) with the arguments, attaches it and runs its creation hook at once, then its
  // enable hook if the object is active. The object owns it.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  // The same for a component made elsewhere, not null (templates fill their components' fields before
  // attaching).
  Component& AttachComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
  // First component that is a T (derived types count); null when none.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // This object, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const;
  // This object, then its descendants depth-first; inactive objects are skipped unless asked for.
  template <typename T>
  T* GetComponentInChildren(bool include_inactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
  std::size_t ComponentCount() const { return components_.size(); }

  void Destroy();
  // Destroy() was called on it or on an ancestor, and the end of the frame has not come yet.
  bool IsDestroying() const { return destroying_; }

 private:
  friend class Engine;
  friend class Scene;

  GameObject(Engine& engine, std::string name);

  Component& Attach(std::unique_ptr<Component> component);
  void RefreshHierarchyState();
  void CollectSubtree(std::vector<GameObject*>& out);
  // Releases this object from its parent's children or its scene's roots.
  std::unique_ptr<GameObject> DetachFromOwner();
  void AdoptAsChild(std::unique_ptr<GameObject> child);
  template <typename T, typename Visit>
  bool VisitInChildren(bool include_inactive, Visit&& visit) const;

  Engine& engine_;
  std::string name_;
  Transform transform_;
  std::string physics_layer_ = "Default";
  std::string render_layer_ = "Default";
  GameObject* parent_ = nullptr;
  // Set for roots only.
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool survives_scene_change_ = false;
  bool destroy_requested_ = false;
  bool destroying_ = false;
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  Attach(std::move(component));
  return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) {
      return match;
    }
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) {
      found.push_back(match);
    }
  }
  return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (T* match = object->GetComponent<T>()) {
      return match;
    }
  }
  return nullptr;
}

template <typename T, typename Visit>
bool GameObject::VisitInChildren(bool include_inactive, Visit&& visit) const {
  if (!include_inactive && !active_in_hierarchy_) {
    return true;
  }
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get()); match != nullptr && !visit(match)) {
      return false;
    }
  }
  for (const auto& child : children_) {
    if (!child->VisitInChildren<T>(include_inactive, visit)) {
      return false;
    }
  }
  return true;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool include_inactive) const {
  T* found = nullptr;
  VisitInChildren<T>(include_inactive, [&](T* match) {
    found = match;
    return false;
  });
  return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool include_inactive) const {
  std::vector<T*> found;
  VisitInChildren<T>(include_inactive, [&](T* match) {
    found.push_back(match);
    return true;
  });
  return found;
}

}  // namespace platform
