#pragma once

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "framework/ContentFolderTextAssetSource.h"
#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/EscapeSceneSetup.h"
#include "levelscene/screens/EscapeBoardOnlyScreens.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "platform/core/WeakHandle.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "puzzle/document/EscapeLevelDocumentLoader.h"

namespace platform {
class Engine;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeGameController;
class EscapeHudScreens;
class IEscapeHudServices;

// A test-only entry into the level scene before the start-up sequence exists: cameras, the board's touch area
// and bands, the world zone and the facade over the shipped sample levels. Engine and tweens must outlive it;
// it sets up CameraManager and owns the facade and the world while it lives. With HUD services the level is
// played with the in-level HUD on a UI root of layers (the HUD's touch area and bands, its tutorials and
// idle hint) instead of the bare board UI.
class EscapeLevelPreview {
 public:
  // content_root is the content folder (resources under "resources", level documents under "escape").
  EscapeLevelPreview(platform::Engine& engine, platform::TweenManager& tweens,
                     const std::filesystem::path& content_root, IEscapeHudServices* hud_services = nullptr);
  ~EscapeLevelPreview();
  EscapeLevelPreview(const EscapeLevelPreview&) = delete;
  EscapeLevelPreview& operator=(const EscapeLevelPreview&) = delete;

  // Loads, shows and starts sample level number (1 to 18); false (logged) when its documents are refused.
  bool ShowSampleLevel(int number);
  // The same for documents read elsewhere, shown as level number.
  bool ShowLevel(int number, const EscapeLevelDocumentLoader::Result& documents);
  // {"screen": {"width", "height"}, "board": [{"id", "kind", "colorId", "color": [r, g, b, a],
  //  "rect": {"x", "y", "width", "height"}}]}: rectangles in window pixels from the top left.
  nlohmann::ordered_json BoardReport() const;

  platform::Camera* MainCamera() const { return cameras_.Main; }
  EscapeBoardOnlyScreens& Screens() { return *screens_; }
  // Null without HUD services.
  EscapeHudScreens* HudScreens() { return hud_screens_.get(); }
  EscapeComponentFactory& Factory() { return factory_; }

 private:
  platform::Engine& engine_;
  platform::TweenManager& tweens_;
  platform::Resources resources_;
  platform::ComponentRegistry registry_;
  EscapeSceneResLoader loader_;
  EscapeComponentFactory factory_;
  ContentFolderTextAssetSource documents_;
  EscapeSceneSetup::Cameras cameras_;
  std::unique_ptr<EscapeBoardOnlyScreens> screens_;
  std::unique_ptr<EscapeHudScreens> hud_screens_;
  platform::WeakHandle<platform::GameObject> ui_root_;
};

}  // namespace escape
