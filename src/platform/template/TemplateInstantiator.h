#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Component;
class ComponentRegistry;
struct ComponentType;
class Engine;
class GameObject;
class Resources;

// Builds object trees from templates. A template is a JSON node:
//   {"name", "active", "renderLayer", "physicsLayer",
//    "transform": {"position", "rotation" (Euler degrees), "scale"},
//    "rect": {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"},   (makes a RectTransform)
//    "components": [{"type", "enabled", "fields": {...}}],
//    "children": [nodes]}
// A node may instead name another template ("template": "Screens/ScoreRow"), built in its place and then
// given the node's own name, activity, transform and rect. Reference fields hold paths relative to the
// object that carries the component ("" is that object).
//
// Every component is made and has its fields bound before any is attached; they are attached children
// first, so that a creation hook finds the components below it.
// Problems are warnings that name the template and the node or field; the rest of the tree is still built.
class TemplateInstantiator {
 public:
  static constexpr int kMaxNesting = 8;

  TemplateInstantiator(Engine& engine, Resources& resources, const ComponentRegistry& registry);

  // The tree under `parent` (a root when null), its top object named after the template (the last path
  // segment). Null, with a warning, when the template is missing, broken or its path is refused.
  GameObject* Instantiate(std::string_view path, GameObject* parent);
  // The same from a template read elsewhere (a content package); `path` names it in messages and gives the
  // top object's name. Null, with a warning, when its top node cannot be built.
  GameObject* Instantiate(const nlohmann::ordered_json& document, std::string_view path, GameObject* parent);
  // Where the templates and the assets beside them are read from.
  const Resources& Assets() const { return resources_; }

 private:
  struct PendingComponent {
    std::unique_ptr<Component> component;
    const ComponentType* type;
    GameObject* owner;
    const nlohmann::ordered_json* fields;
    std::string template_path;
    bool enabled;
  };
  struct Build {
    std::vector<PendingComponent> components;
    std::unordered_map<const GameObject*, std::vector<Component*>> waiting;
  };

  GameObject* BuildTemplate(std::string_view path, GameObject* parent, std::string name, Build& build,
                            int depth);
  GameObject* BuildNode(const nlohmann::ordered_json& node, const std::string& path, GameObject* parent,
                        std::string name, Build& build, int depth);
  void ApplyPlacement(const nlohmann::ordered_json& node, const std::string& path, GameObject& object);
  void AddComponents(const nlohmann::ordered_json& node, const std::string& path, GameObject& object,
                     Build& build);
  void BindFields(Build& build);
  // Binds and attaches the built components; passes the root on.
  GameObject* Attach(GameObject* root, Build& build);

  Engine& engine_;
  Resources& resources_;
  const ComponentRegistry& registry_;
};

}  // namespace platform
