#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// A named scene and the root objects it owns. The engine holds the active one; Engine::LoadScene replaces it.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  std::size_t RootCount() const { return roots_.size(); }
  // Null when out of range.
  GameObject* Root(std::size_t index) const;
  std::vector<GameObject*> RootObjects() const;

 private:
  friend class Engine;
  friend class GameObject;

  void AdoptRoot(std::unique_ptr<GameObject> root);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
