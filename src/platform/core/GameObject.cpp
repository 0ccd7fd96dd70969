/*
 * Keeps the object tree and the state that flows down it. Ownership moves as a unique_ptr:
 * DetachFromOwner takes an object out of its parent or scene, and AdoptAsChild or AdoptRoot puts
 * it in its new place. After such a move, or a change of activity or a destroy request,
 * RefreshHierarchyState recomputes the cached flags from the parent's and runs the enable and
 * disable hooks that follow. Destroy only marks and queues; the engine does the rest later.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace platform {

// The object has neither parent nor scene yet, so it must be adopted before OwningScene or
// DetachFromOwner is used on it.
GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

// Runs no hooks; Engine::DestroyObjectNow has to run them beforehand.
GameObject::~GameObject() = default;

std::string GameObject::Path() const {
  return parent_ != nullptr ? parent_->Path() + "/" + name_ : name_;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) {
    return;
  }
  active_self_ = active;
  RefreshHierarchyState();
}

GameObject* GameObject::Child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

Scene& GameObject::OwningScene() const {
  const GameObject* root = this;
  while (root->parent_ != nullptr) {
    root = root->parent_;
  }
  // Only roots hold a scene pointer, hence the climb.
  return *root->scene_;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* object = parent_; object != nullptr; object = object->parent_) {
    if (object == &ancestor) {
      return true;
    }
  }
  return false;
}

void GameObject::SetParent(GameObject* parent, bool keep_world_pose) {
  // A null parent is a no-op only for a root of the active scene; a root of a scene being unloaded
  // moves over to the active one.
  if (parent == parent_ && (parent != nullptr || scene_ == &engine_.ActiveScene())) {
    return;
  }
  // Parenting under itself or a descendant would make the object own itself and cut the branch off
  // from the scene.
  if (parent != nullptr &&
      (parent == this || parent->IsDescendantOf(*this) || &parent->engine_ != &engine_)) {
    Log::Error("cannot parent '", Path(), "' under '", parent->Path(), "'");
    return;
  }
  // Read before detaching, because the world pose depends on the parent that is about to be
  // cleared.
  const Vector3 position = transform_.Position();
  const Quaternion rotation = transform_.Rotation();
  const Vector3 scale = transform_.LossyScale();
  std::unique_ptr<GameObject> self = DetachFromOwner();
  if (parent != nullptr) {
    parent->AdoptAsChild(std::move(self));
  } else {
    engine_.ActiveScene().AdoptRoot(std::move(self));
  }
  if (keep_world_pose) {
    transform_.SetWorldPose(position, rotation, scale);
  }
  // Moving an active object under an inactive parent runs its disable hooks here. Moving it out
  // from under a dying parent clears destroying_, unless it was asked to go itself.
  RefreshHierarchyState();
}

GameObject* GameObject::FindChild(std::string_view name_or_path) const {
  const std::vector<std::unique_ptr<GameObject>>* children = &children_;
  GameObject* found = nullptr;
  while (true) {
    // For "Panel/Title" the slash is at 5: the first step is "Panel", six characters are dropped,
    // and "Title" is the last step. The first matching "Panel" decides; a second one is not tried
    // if Title is absent.
    const std::size_t slash = name_or_path.find('/');
    const std::string_view step = name_or_path.substr(0, slash);
    const auto match = std::find_if(children->begin(), children->end(), [&](const auto& child) {
      return !child->destroying_ && child->name_ == step;
    });
    if (match == children->end()) {
      return nullptr;
    }
    found = match->get();
    if (slash == std::string_view::npos) {
      return found;
    }
    children = &found->children_;
    name_or_path.remove_prefix(slash + 1);
  }
}

void GameObject::Destroy() {
  if (destroy_requested_) {
    return;
  }
  destroy_requested_ = true;
  engine_.QueueDestroy(*this);
  // Spreads destroying_ to the children at once.
  RefreshHierarchyState();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *component;
  attached.owner_ = this;
  components_.push_back(std::move(component));
  engine_.RegisterComponent(attached);
  attached.RunHook(&Component::OnCreate, "creation hook");
  // Still false during the creation hook, so deactivating the object there runs no disable hook
  // for a component that was never enabled.
  attached.created_ = true;
  if (attached.IsActiveAndEnabled()) {
    attached.RunHook(&Component::OnEnable, "enable hook");
  }
  return attached;
}

void GameObject::RefreshHierarchyState() {
  destroying_ = destroy_requested_ || (parent_ != nullptr && parent_->destroying_);
  const bool active = active_self_ && (parent_ == nullptr || parent_->active_in_hierarchy_);
  if (active != active_in_hierarchy_) {
    // Records which components were live before the flag changes, so that only real transitions
    // run a hook. A component added by one of these hooks lies past the snapshot and is left to
    // Attach.
    std::vector<bool> was_live;
    was_live.reserve(components_.size());
    for (const auto& component : components_) {
      was_live.push_back(component->created_ && component->IsActiveAndEnabled());
    }
    active_in_hierarchy_ = active;
    // By index: a hook may add components or children while this runs.
    for (std::size_t i = 0; i < was_live.size() && i < components_.size(); ++i) {
      Component& component = *components_[i];
      const bool is_live = component.IsActiveAndEnabled();
      if (is_live && !was_live[i]) {
        component.RunHook(&Component::OnEnable, "enable hook");
      } else if (was_live[i] && !is_live) {
        component.RunHook(&Component::OnDisable, "disable hook");
      }
    }
  }
  // Runs even when activity did not change, because destroying_ must reach the children too. The
  // parent goes first, as children read its flags.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    children_[i]->RefreshHierarchyState();
  }
}

// Parents come before their children, so the engine's destruction hooks run from the top down.
void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
  out.push_back(this);
  for (const auto& child : children_) {
    child->CollectSubtree(out);
  }
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  const auto position = std::find_if(siblings.begin(), siblings.end(),
                                     [this](const auto& sibling) { return sibling.get() == this; });
  // Moved out before the erase, which would otherwise delete this object while its own method is
  // running.
  std::unique_ptr<GameObject> self = std::move(*position);
  siblings.erase(position);
  parent_ = nullptr;
  scene_ = nullptr;
  return self;
}

// Does not refresh the cached flags; the caller does that once the object is in place.
void GameObject::AdoptAsChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

}  // namespace platform
