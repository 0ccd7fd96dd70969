#pragma once

#include "app/AppOptions.h"
#include "platform/core/Engine.h"
#include "platform/host/GameHost.h"
#include "platform/host/RunReport.h"
#include "platform/render/FrameRenderer.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/tween/TweenFrameUpdater.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/PointerInput.h"

#include <filesystem>

namespace platform {
class SdlRenderTarget;
}

namespace escape {

// The engine and the services of one run, wired once: the tween manager in the tween phase, the pointer and
// the back button in the input phase, the draw list to the SDL renderer in the render phase, SDL's events to
// the input and the device. The wall clock and the random source are the machine's unless the run has a
// fixed step; a window gets the sound device. The target must outlive this object.
class AppSession {
 public:
  AppSession(platform::SdlRenderTarget& target, const AppOptions& options,
             std::filesystem::path content_folder, std::filesystem::path data_folder);

  platform::Engine& GetEngine() { return engine_; }
  platform::SdlRenderer& Renderer() { return renderer_; }
  platform::FrameRenderer& GetFrameRenderer() { return frame_renderer_; }
  platform::SdlEventPump& Events() { return events_; }
  platform::RunReport& Report() { return report_; }
  platform::GameHost& Host() { return host_; }

 private:
  // The tween manager outlives the engine, whose last destruction hooks still kill tweens.
  platform::TweenManager tweens_;
  platform::Engine engine_;
  platform::TweenFrameUpdater tween_updater_;
  platform::PointerInput pointer_;
  platform::BackButton back_button_;
  platform::BackButton developer_key_;
  platform::SdlRenderer renderer_;
  platform::FrameRenderer frame_renderer_;
  platform::SdlEventPump events_;
  platform::RunReport report_;
  platform::GameHost host_;
};

}  // namespace escape
