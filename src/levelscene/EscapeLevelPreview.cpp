/*
 * Puts a level on the level stage and describes the resulting board as JSON. ShowSampleLevel turns
 * a number into three document names and hands the loaded result to ShowLevel, which clears the
 * stage, prepares it, then drives the controller through load, show and start in that order.
 * BoardReport works apart from the stage: it reads the views from the controller's world and the
 * colour ids from EscapeDataManager, so it needs both singletons and a camera before it can list
 * anything.
 */
#include "levelscene/EscapeLevelPreview.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "levelscene/EscapeGameController.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"

namespace escape {
namespace {

// The concrete content type is tried by cast, man first and then normal hole. Other content gives
// 0, and so does a null pointer, because dynamic_cast of null is null.
int ColorIdOf(const IEscapeTileContentData* content) {
  if (const auto* man = dynamic_cast<const EscapeTileContent_Man*>(content)) {
    return man->ColorId();
  }
  if (const auto* hole = dynamic_cast<const EscapeTileContent_NormalHole*>(content)) {
    return hole->ColorId();
  }
  return 0;
}

// The window rectangle around the shape's corners as the camera sees them.
nlohmann::ordered_json ScreenRect(const platform::ShapeRenderer& shape, const platform::Camera& camera,
                                  double screen_height) {
  const platform::Vector3 size = shape.Size();
  // Only a box keeps its height; the other kinds are measured as flat.
  const double half_y = shape.Kind() == platform::ShapeKind::Box ? size.y / 2 : 0;
  // A disc or ring takes its depth from size.x, so its corners are those of the square around the
  // circle.
  const double half_z = shape.Kind() == platform::ShapeKind::Disc || shape.Kind() == platform::ShapeKind::Ring
                            ? size.x / 2
                            : size.z / 2;
  // The bounds start inverted so that the first corner replaces all four. The maxima need
  // lowest(), since min() for a double is the smallest positive value and would hide negative
  // coordinates.
  double min_x = std::numeric_limits<double>::max();
  double min_y = min_x;
  double max_x = std::numeric_limits<double>::lowest();
  double max_y = max_x;
  for (const double sx : {-1.0, 1.0}) {
    for (const double sy : {-1.0, 1.0}) {
      for (const double sz : {-1.0, 1.0}) {
        const platform::Vector3 world =
            shape.GetTransform().TransformPoint({sx * size.x / 2, sy * half_y, sz * half_z});
        const platform::Vector3 screen = camera.WorldToScreenPoint(world);
        min_x = std::min(min_x, screen.x);
        max_x = std::max(max_x, screen.x);
        // Screen y is flipped to count from the top: with a height of 1000, a corner at y 900
        // becomes 100.
        min_y = std::min(min_y, screen_height - screen.y);
        max_y = std::max(max_y, screen_height - screen.y);
      }
    }
  }
  return {{"x", min_x}, {"y", min_y}, {"width", max_x - min_x}, {"height", max_y - min_y}};
}

}  // namespace

// Members are built in declaration order, so documents_ must stay declared before stage_, which
// receives it here.
EscapeLevelPreview::EscapeLevelPreview(platform::Engine& engine, platform::TweenManager& tweens,
                                       const std::filesystem::path& content_root,
                                       IEscapeHudServices* hud_services)
    : documents_(content_root),
      stage_(engine, tweens, content_root / "resources", documents_, nullptr, hud_services) {}

bool EscapeLevelPreview::ShowSampleLevel(int number) {
  char stem[32];
  // Number 7 gives "Levels/Level_007_", to which "Map", "Goal" and "Station" are appended. Even
  // the longest int fits the 32 characters.
  std::snprintf(stem, sizeof stem, "Levels/Level_%03d_", number);
  const std::string prefix = stem;
  return ShowLevel(number, EscapeLevelDocumentLoader::Load(
                               documents_, {prefix + "Map", prefix + "Goal", prefix + "Station"}));
}

bool EscapeLevelPreview::ShowLevel(int number, const EscapeLevelDocumentLoader::Result& documents) {
  // The old level goes before the new documents are tried, so a refused load does not bring it
  // back.
  stage_.DestroyLevel();
  stage_.StartOpenHud();
  stage_.EnsureGameComponentsLoaded();
  // The pointer is dereferenced unchecked, so a controller must exist once the stage calls above
  // have run.
  EscapeGameController& controller = *EscapeGameController::Instance();
  FinalLoadedLevelConfig config;
  config.Level = number;
  if (!controller.LoadLevel(config, documents)) {
    return false;
  }
  controller.ShowLevel();
  controller.StartLevel();
  return true;
}

nlohmann::ordered_json EscapeLevelPreview::BoardReport() const {
  return BoardReport(stage_.MainCamera());
}

nlohmann::ordered_json EscapeLevelPreview::BoardReport(const platform::Camera* camera) {
  nlohmann::ordered_json report;
  const double width = camera != nullptr ? camera->PixelWidth() : 0;
  const double height = camera != nullptr ? camera->PixelHeight() : 0;
  report["screen"] = {{"width", width}, {"height", height}};
  report["board"] = nlohmann::ordered_json::array();
  const EscapeGameController* controller = EscapeGameController::Instance();
  const EscapeWorldZoneMono* world = controller != nullptr ? controller->World() : nullptr;
  const EscapeDataManager* data = EscapeDataManager::Instance();
  // Without a world, map, model or camera the report still has its "screen" and an empty "board",
  // so readers find both keys.
  if (world == nullptr || world->Map == nullptr || data == nullptr || camera == nullptr) {
    return report;
  }
  for (const auto& [id, view] : world->Map->ContendDict()) {
    nlohmann::ordered_json entry{
        {"id", id}, {"kind", view->KindName()}, {"colorId", ColorIdOf(data->MapData().FindContent(id))}};
    // A view without a main shape is still listed, but without "color" and "rect"; readers must
    // test for those keys.
    if (const platform::ShapeRenderer* shape = view->MainShape()) {
      const platform::Color color = shape->GetColor();
      entry["color"] = {color.r, color.g, color.b, color.a};
      entry["rect"] = ScreenRect(*shape, *camera, height);
    }
    report["board"].push_back(std::move(entry));
  }
  return report;
}

}  // namespace escape
