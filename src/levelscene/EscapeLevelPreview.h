#pragma once

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "framework/ContentFolderTextAssetSource.h"
#include "levelscene/flow/EscapeLevelStage.h"
#include "puzzle/document/EscapeLevelDocumentLoader.h"

namespace platform {
class Engine;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeGameController;
class EscapeHudScreens;
class IEscapeHudServices;

// A test-only entry into the level scene: the level stage over the shipped sample levels of the content
// folder, with the in-level HUD when HUD services are given. Engine and tweens must outlive it; it sets up
// CameraManager and owns the facade and the world while it lives.
class EscapeLevelPreview {
 public:
  // content_root is the content folder (resources under "resources", level documents under "escape").
  EscapeLevelPreview(platform::Engine& engine, platform::TweenManager& tweens,
                     const std::filesystem::path& content_root, IEscapeHudServices* hud_services = nullptr);
  EscapeLevelPreview(const EscapeLevelPreview&) = delete;
  EscapeLevelPreview& operator=(const EscapeLevelPreview&) = delete;

  // Loads, shows and starts sample level number (1 to 18); false (logged) when its documents are refused.
  bool ShowSampleLevel(int number);
  // The same for documents read elsewhere, shown as level number.
  bool ShowLevel(int number, const EscapeLevelDocumentLoader::Result& documents);
  // {"screen": {"width", "height"}, "board": [{"id", "kind", "colorId", "color": [r, g, b, a],
  //  "rect": {"x", "y", "width", "height"}}]}: rectangles in window pixels from the top left.
  nlohmann::ordered_json BoardReport() const;

  platform::Camera* MainCamera() const { return stage_.MainCamera(); }
  EscapeBoardOnlyScreens& Screens() { return stage_.Screens(); }
  EscapeHudScreens* HudScreens() { return stage_.HudScreens(); }
  EscapeEndScreens& EndScreens() { return stage_.EndScreens(); }
  EscapeComponentFactory& Factory() { return stage_.Factory(); }

  // The board report of whatever level the facade holds, whoever loaded it.
  static nlohmann::ordered_json BoardReport(const platform::Camera* camera);

 private:
  ContentFolderTextAssetSource documents_;
  EscapeLevelStage stage_;
};

}  // namespace escape
