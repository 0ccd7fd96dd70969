#pragma once

#include <filesystem>

namespace platform {

class BackButton;
class Engine;
class FrameRenderer;
class PointerInput;
class RunReport;
class TweenManager;

// What the desktop host owns and lends the game for the whole run (see IGameEntry): every reference stays
// valid from Setup until Shutdown has returned.
struct GameHost {
  Engine& engine;
  TweenManager& tweens;
  PointerInput& pointer;
  BackButton& back_button;
  // Draws the scene each frame; the game hands it the board camera.
  FrameRenderer& frame_renderer;
  // Sections the game adds appear in the run's report.
  RunReport& report;
  // The shipped content (tables, levels, resources).
  std::filesystem::path content_folder;
  // Where the player's data, caches and logs live.
  std::filesystem::path data_folder;
  // F12 in the window, a key queue like the back button's; the game opens its developer tools with it only
  // when its settings allow them. Null when the host has no such key.
  BackButton* developer_key = nullptr;
};

}  // namespace platform
