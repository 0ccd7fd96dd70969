/*
 * Builds a complete level scene for the tests: engine, tweens, pointer and level preview, with
 * time moving only when Step is called. A test first shows a level through Preview(), then reaches
 * the running game through Controller() and Map(), queues taps on Pointer() and steps the engine.
 */
#pragma once

#include <memory>

#include "framework/CameraManager.h"
#include "levelscene/EscapeGameController.h"
#include "levelscene/EscapeLevelPreview.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenFrameUpdater.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/PointerInput.h"

namespace escape::test {

// One frame of the 60-a-second clock the fixtures step by.
constexpr double kFrame = 1.0 / 60;

// The level scene on a phone screen of the given size, stepped by hand.
class LevelSceneFixture {
 public:
  explicit LevelSceneFixture(int width = 1080, int height = 1920,
                             IEscapeHudServices* hud_services = nullptr) {
    // The screen size is set before the preview is built, so the preview starts out with the size
    // the test asked for.
    engine_.GetDevice().SetScreenSize(width, height);
    preview_ = std::make_unique<EscapeLevelPreview>(engine_, tweens_, ESCAPE_CONTENT_DIR, hud_services);
  }
  ~LevelSceneFixture() {
    // The preview is destroyed by hand because members otherwise go after this body, which would
    // put CameraManager::Reset() ahead of it.
    preview_.reset();
    CameraManager::Reset();
  }

  platform::Engine& Engine() { return engine_; }
  platform::TweenManager& Tweens() { return tweens_; }
  EscapeLevelPreview& Preview() { return *preview_; }
  platform::PointerInput& Pointer() { return pointer_; }
  EscapeGameController& Controller() { return *EscapeGameController::Instance(); }
  // Dereferences the controller's world, so a level must be loaded when this is called.
  EscapeMapMono& Map() { return *Controller().World()->Map; }
  void Step(double seconds = kFrame) { engine_.Step(seconds); }

 private:
  // The engine and tweens come first because the members below are built from them; destruction
  // runs in reverse, so both outlive their users.
  platform::Engine engine_;
  platform::TweenManager tweens_;
  platform::TweenFrameUpdater tween_updater_{engine_, tweens_};
  platform::PointerInput pointer_{engine_};
  std::unique_ptr<EscapeLevelPreview> preview_;
};

}  // namespace escape::test
