/*
 * Owns root objects and hands out raw pointers to them, which are valid only while the object
 * lives.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace platform {

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Defined here, where GameObject is a complete type, because unique_ptr cannot delete an
// incomplete one.
Scene::~Scene() = default;

GameObject* Scene::Root(std::size_t index) const {
  return index < roots_.size() ? roots_[index].get() : nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& root : roots_) {
    roots.push_back(root.get());
  }
  return roots;
}

// The root must not be null: it is dereferenced before it is stored.
void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
  root->scene_ = this;
  roots_.push_back(std::move(root));
}

}  // namespace platform
