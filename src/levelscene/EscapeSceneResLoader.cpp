/*
 * Fetches the level scene's shared assets and keeps the colour table, the move tuning and both
 * floor materials in optionals that start empty and are filled on first demand, so any getter may
 * be the first call. Templates are not kept here: those requests pass straight to the resources or
 * to the instantiator, which is built on the same engine, resources and registry.
 */
#include "levelscene/EscapeSceneResLoader.h"

#include "platform/core/Log.h"
#include "platform/template/FieldValue.h"
#include "platform/template/Resources.h"

namespace escape {

EscapeSceneResLoader::EscapeSceneResLoader(platform::Engine& engine, platform::Resources& resources,
                                           const platform::ComponentRegistry& registry)
    : engine_(engine), resources_(resources), instantiator_(engine, resources, registry) {}

void EscapeSceneResLoader::Preload() {
  if (!color_config_) {
    color_config_ = EscapeColorConfig::Load(resources_);
  }
  if (!jump_param_) {
    jump_param_ = ManJumpAniParam::Load(resources_);
  }
}

const nlohmann::ordered_json* EscapeSceneResLoader::LoadTemplate(std::string_view path) {
  return resources_.LoadTemplate(path);
}

platform::GameObject* EscapeSceneResLoader::Instantiate(std::string_view path, platform::GameObject* parent) {
  return instantiator_.Instantiate(path, parent);
}

const EscapeFloorMat& EscapeSceneResLoader::LoadFloorMat(bool is_dark) {
  // One test serves both materials, because they are read together: once floor_mat_ is filled,
  // floor_dark_mat_ is too. Neither is assigned again, so returned references hold as long as the
  // loader.
  if (!floor_mat_) {
    floor_dark_mat_ = ReadFloorMat(kFloorDarkMat);
    floor_mat_ = ReadFloorMat(kFloorMat);
  }
  return is_dark ? *floor_dark_mat_ : *floor_mat_;
}

const EscapeColorConfig& EscapeSceneResLoader::ColorConfig() {
  Preload();
  return *color_config_;
}

const ManJumpAniParam& EscapeSceneResLoader::JumpParam() {
  Preload();
  return *jump_param_;
}

EscapeFloorMat EscapeSceneResLoader::ReadFloorMat(const char* path) const {
  // The grey stands until a readable "color" replaces it, so the caller gets a drawable material
  // either way.
  EscapeFloorMat mat{path, platform::Color{0.6, 0.6, 0.6, 1}};
  const std::optional<nlohmann::ordered_json> asset = resources_.LoadSettings(path);
  std::optional<platform::Color> color;
  if (asset && asset->is_object() && asset->contains("color")) {
    color = platform::FieldValue::Read<platform::Color>(asset->at("color"));
  }
  if (color) {
    mat.Color = *color;
  } else {
    platform::Log::Error("EscapeSceneResLoader: floor material ", path, " is missing or has no colour");
  }
  return mat;
}

}  // namespace escape
