#include "levelscene/EscapeLevelPreview.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "framework/FrameworkComponentTypes.h"
#include "framework/ui/LayerController.h"
#include "levelscene/EscapeGameController.h"
#include "levelscene/EscapeLevelSceneComponentTypes.h"
#include "levelscene/EscapeWorldManager.h"
#include "levelscene/hud/EscapeGameUI.h"
#include "levelscene/hud/EscapeHudScreens.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"

namespace escape {
namespace {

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
  const double half_y = shape.Kind() == platform::ShapeKind::Box ? size.y / 2 : 0;
  const double half_z = shape.Kind() == platform::ShapeKind::Disc || shape.Kind() == platform::ShapeKind::Ring
                            ? size.x / 2
                            : size.z / 2;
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
        min_y = std::min(min_y, screen_height - screen.y);
        max_y = std::max(max_y, screen_height - screen.y);
      }
    }
  }
  return {{"x", min_x}, {"y", min_y}, {"width", max_x - min_x}, {"height", max_y - min_y}};
}

}  // namespace

EscapeLevelPreview::EscapeLevelPreview(platform::Engine& engine, platform::TweenManager& tweens,
                                       const std::filesystem::path& content_root,
                                       IEscapeHudServices* hud_services)
    : engine_(engine),
      tweens_(tweens),
      resources_(content_root / "resources"),
      loader_(engine, resources_, registry_),
      factory_(loader_),
      documents_(content_root) {
  FrameworkComponentTypes::Register(registry_);
  EscapeLevelSceneComponentTypes::Register(registry_);
  loader_.Preload();
  cameras_ = EscapeSceneSetup::Setup(engine_, resources_);
  if (hud_services == nullptr) {
    screens_ = std::make_unique<EscapeBoardOnlyScreens>(&loader_);
    return;
  }
  screens_ = std::make_unique<EscapeBoardOnlyScreens>(nullptr);
  hud_screens_ = std::make_unique<EscapeHudScreens>(*hud_services, *screens_);
  platform::GameObject& root = engine_.CreateObject("UIRoot");
  root.AddComponent<platform::RectTransform>()->StretchOverParent();
  root.AddComponent<platform::Canvas>();
  auto* scaler = root.AddComponent<platform::CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0);
  scaler->Apply();
  root.AddComponent<LayerController>()->AddLayerLoader(
      [this](std::string_view path, LayerController::LayerInfo& layer) -> platform::GameObject* {
        platform::RectTransform* layer_root = layer.Root.Get();
        return layer_root != nullptr ? loader_.Instantiate(path, &layer_root->GetGameObject()) : nullptr;
      });
  ui_root_ = root.Handle();
}

EscapeLevelPreview::~EscapeLevelPreview() {
  EscapeGameController::Destroy();
  EscapeWorldManager::Destroy();
  EscapeGameUI::SClose();
  if (platform::GameObject* root = ui_root_.Get()) {
    root->Destroy();
  }
}

bool EscapeLevelPreview::ShowSampleLevel(int number) {
  char stem[32];
  std::snprintf(stem, sizeof stem, "Levels/Level_%03d_", number);
  const std::string prefix = stem;
  return ShowLevel(number, EscapeLevelDocumentLoader::Load(
                               documents_, {prefix + "Map", prefix + "Goal", prefix + "Station"}));
}

bool EscapeLevelPreview::ShowLevel(int number, const EscapeLevelDocumentLoader::Result& documents) {
  EscapeGameController::Destroy();
  EscapeWorldManager::Create(loader_).LoadWorld();
  IEscapeLevelScreens& level_screens =
      hud_screens_ != nullptr ? static_cast<IEscapeLevelScreens&>(*hud_screens_) : *screens_;
  if (hud_screens_ != nullptr) {
    if (platform::GameObject* root = ui_root_.Get()) {
      root->GetComponent<LayerController>()->StartTask(hud_screens_->OpenHud());
    }
  }
  EscapeGameController& controller = EscapeGameController::Create(
      EscapeLevelSceneContext{engine_, tweens_, loader_, factory_, documents_, level_screens, *screens_,
                              *screens_, *screens_, *screens_});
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
  nlohmann::ordered_json report;
  const double width = cameras_.Main != nullptr ? cameras_.Main->PixelWidth() : 0;
  const double height = cameras_.Main != nullptr ? cameras_.Main->PixelHeight() : 0;
  report["screen"] = {{"width", width}, {"height", height}};
  report["board"] = nlohmann::ordered_json::array();
  const EscapeGameController* controller = EscapeGameController::Instance();
  const EscapeWorldZoneMono* world = controller != nullptr ? controller->World() : nullptr;
  const EscapeDataManager* data = EscapeDataManager::Instance();
  if (world == nullptr || world->Map == nullptr || data == nullptr || cameras_.Main == nullptr) {
    return report;
  }
  for (const auto& [id, view] : world->Map->ContendDict()) {
    nlohmann::ordered_json entry{
        {"id", id}, {"kind", view->KindName()}, {"colorId", ColorIdOf(data->MapData().FindContent(id))}};
    if (const platform::ShapeRenderer* shape = view->MainShape()) {
      const platform::Color color = shape->GetColor();
      entry["color"] = {color.r, color.g, color.b, color.a};
      entry["rect"] = ScreenRect(*shape, *cameras_.Main, height);
    }
    report["board"].push_back(std::move(entry));
  }
  return report;
}

}  // namespace escape
