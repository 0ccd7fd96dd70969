/*
 * Prepares an engine for the level scene: names the physics layers, reads the camera settings over
 * built-in defaults, then creates the two camera objects and hands them to CameraManager. The
 * settings pass through a plain struct, so the code that builds the cameras does not care which
 * values came from the asset. The returned pointers refer to components of the created objects.
 */
#include "levelscene/EscapeSceneSetup.h"

#include "framework/CameraManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/UICamera.h"
#include "platform/template/FieldValue.h"
#include "platform/template/Resources.h"

namespace escape {
namespace {

// The initial values are the fallback: a field the asset lacks, or one that is broken, keeps its
// number here, such as a pitch of 62 degrees.
struct CameraSettings {
  platform::Vector3 position{0, 11, -4};
  double start_angle_x = 62;
  double field_of_view = 40;
  double near_clip_plane = 0.3;
};

// An absent field leaves out untouched and is not logged; one that cannot be read as V leaves it
// untouched with a warning. One bad field therefore does not cost the others.
template <typename V>
void Read(const nlohmann::ordered_json& asset, const char* name, V& out) {
  if (!asset.contains(name)) {
    return;
  }
  if (std::optional<V> value = platform::FieldValue::Read<V>(asset.at(name))) {
    out = *value;
  } else {
    platform::Log::Warning("EscapeSceneSetup: ", EscapeSceneSetup::kCameraSettings, " field ", name,
                           " is broken");
  }
}

CameraSettings ReadSettings(const platform::Resources& resources) {
  CameraSettings settings;
  const std::optional<nlohmann::ordered_json> asset =
      resources.LoadSettings(EscapeSceneSetup::kCameraSettings);
  if (!asset || !asset->is_object()) {
    platform::Log::Error("EscapeSceneSetup: no camera settings at ", EscapeSceneSetup::kCameraSettings);
    return settings;
  }
  Read(*asset, "mainCameraPosition", settings.position);
  Read(*asset, "startAngleX", settings.start_angle_x);
  Read(*asset, "fieldOfView", settings.field_of_view);
  Read(*asset, "nearClipPlane", settings.near_clip_plane);
  return settings;
}

// A negative index means the name has no layer yet. A name already defined is left alone, so a
// second Setup on the same engine does not define it again.
void DefineLayer(platform::PhysicsLayers& layers, int layer, const char* name) {
  if (layers.NameToLayer(name) < 0) {
    layers.Define(layer, name);
  }
}

}  // namespace

EscapeSceneSetup::Cameras EscapeSceneSetup::Setup(platform::Engine& engine,
                                                  const platform::Resources& resources) {
  platform::PhysicsLayers& layers = engine.GetPhysics().Layers();
  DefineLayer(layers, kMapContentLayer, "MapContent");
  DefineLayer(layers, kEnvironmentLayer, "Environment");

  const CameraSettings settings = ReadSettings(resources);
  platform::GameObject& main_object = engine.CreateObject("MainCamera");
  main_object.GetTransform().SetPosition(settings.position);
  main_object.GetTransform().SetEulerAngles({settings.start_angle_x, 0, 0});
  platform::Camera* main = main_object.AddComponent<platform::Camera>();
  main->SetProjection(platform::Projection::Perspective);
  main->SetFieldOfView(settings.field_of_view);
  main->SetNearClipPlane(settings.near_clip_plane);

  platform::GameObject& ui_object = engine.CreateObject("UICamera");
  platform::Camera* ui = ui_object.AddComponent<platform::Camera>();
  ui_object.AddComponent<platform::UICamera>();
  // Called last, when both cameras have their components and the main one its projection, field of
  // view and near plane.
  CameraManager::Setup(*main, *ui);
  return {main, ui};
}

}  // namespace escape
