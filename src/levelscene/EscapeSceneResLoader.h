#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "levelscene/views/EscapeColorConfig.h"
#include "levelscene/views/EscapeFloorMat.h"
#include "levelscene/views/ManJumpAniParam.h"
#include "platform/template/TemplateInstantiator.h"

namespace platform {
class ComponentRegistry;
class Engine;
class GameObject;
class Resources;
}  // namespace platform

namespace escape {

// The level scene's share of the level resources: board templates from the built-in resources, the two shared
// floor materials, the colour table and the move tuning. Engine, resources and registry must outlive it.
class EscapeSceneResLoader {
 public:
  static constexpr const char* kFloorMat = "Mat/Mat_floor";
  static constexpr const char* kFloorDarkMat = "Mat/Mat_floor_dark";

  EscapeSceneResLoader(platform::Engine& engine, platform::Resources& resources,
                       const platform::ComponentRegistry& registry);

  // Loads the colour table and the move tuning once; later calls keep what was loaded.
  void Preload();
  // The template; null (logged) when missing or broken.
  const nlohmann::ordered_json* LoadTemplate(std::string_view path);
  // The template's object tree under parent; null (logged) when it cannot be built.
  platform::GameObject* Instantiate(std::string_view path, platform::GameObject* parent);
  // Both materials are read on first use and kept; a missing one is drawn in a fallback grey (logged).
  const EscapeFloorMat& LoadFloorMat(bool is_dark);

  // Preload runs first when it has not.
  const EscapeColorConfig& ColorConfig();
  const ManJumpAniParam& JumpParam();

  platform::Engine& GetEngine() const { return engine_; }
  platform::Resources& GetResources() const { return resources_; }

 private:
  EscapeFloorMat ReadFloorMat(const char* path) const;

  platform::Engine& engine_;
  platform::Resources& resources_;
  platform::TemplateInstantiator instantiator_;
  std::optional<EscapeColorConfig> color_config_;
  std::optional<ManJumpAniParam> jump_param_;
  std::optional<EscapeFloorMat> floor_mat_;
  std::optional<EscapeFloorMat> floor_dark_mat_;
};

}  // namespace escape
