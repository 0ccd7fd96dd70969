/*
 * Takes one run from its options to an exit code. Run prepares the data folder, the log, the
 * replay, SDL, the render target and the session, in that order, and returns early when the
 * replay, SDL or the target fails. Its locals are destroyed in reverse, so the session goes before
 * its target, the target before SDL, and the log sink after them all. RunSession then hooks input,
 * control commands and screenshots into the frame loop, and afterwards writes the requested
 * outputs, whose success decides between exit codes 0 and 1.
 */
#include "app/App.h"

#include "app/AppArguments.h"
#include "app/AppControl.h"
#include "app/AppLoop.h"
#include "app/AppSession.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"
#include "platform/host/ClickTargetReport.h"
#include "platform/host/IGameEntry.h"
#include "platform/host/InputReplay.h"
#include "platform/host/LabelReport.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlOffscreenSurface.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/system/UserFolders.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <system_error>

namespace escape {
namespace {

// The run's data folder; --data-dir becomes the user's data and cache home, so that whatever the game keeps
// there (the preference store, caches, logs) stays inside it.
std::filesystem::path PrepareDataFolder(const AppOptions& options) {
  std::error_code error;
  if (options.data_dir) {
    // Must come before DataHome is asked below, which is to answer with this folder. Started in
    // /tmp with --data-dir run1, the data home is /tmp/run1, the cache home /tmp/run1/cache and
    // the folder returned /tmp/run1/escape.
    const std::filesystem::path home = std::filesystem::absolute(*options.data_dir, error);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
  }
  std::filesystem::path folder = platform::UserFolders::DataHome() / App::kApplicationFolder;
  std::filesystem::create_directories(folder, error);
  // The error code is tested because create_directories also returns false for a folder that
  // already exists. A failure is only logged, before the log file has its sink, and the run goes
  // on with the path.
  if (error) {
    platform::Log::Warning("data folder ", folder.string(), " not made: ", error.message());
  }
  return folder;
}

// Removes the log file's sink again at the end of the run.
class ScopedLogFile {
 public:
  explicit ScopedLogFile(const std::filesystem::path& file) {
    auto sink = std::make_shared<platform::FileLogSink>(file.string());
    // When the file does not open, id_ stays empty and the destructor has nothing to remove.
    if (sink->IsOpen()) {
      id_ = platform::Log::AddSink(std::move(sink));
    } else {
      platform::Log::Warning("log file ", file.string(), " cannot be opened; logging to stderr only");
    }
  }
  ~ScopedLogFile() {
    if (id_) {
      platform::Log::RemoveSink(*id_);
    }
  }
  // A copy would remove the same sink a second time.
  ScopedLogFile(const ScopedLogFile&) = delete;
  ScopedLogFile& operator=(const ScopedLogFile&) = delete;

 private:
  std::optional<platform::LogSinkId> id_;
};

// Either kind of target may come back null, which Run turns into exit code 1.
std::unique_ptr<platform::SdlRenderTarget> OpenTarget(const AppOptions& options) {
  if (options.headless) {
    return platform::SdlOffscreenSurface::Open(options.width, options.height);
  }
  return platform::SdlWindow::Open(App::kTitle, options.width, options.height);
}

// The sections are callbacks, so a report shows the values at the time it is built, also in the
// middle of a run. They hold references to the session and the loop, so no report may be built
// once RunSession's loop is gone.
void AddFrameSections(AppSession& session, const AppLoop& loop) {
  platform::RunReport& report = session.Report();
  const platform::Engine& engine = session.GetEngine();
  report.AddSection("frames", [&engine] { return engine.GetClock().FrameCount(); });
  report.AddSection("frame_ms", [&loop] {
    return nlohmann::json{{"median", loop.Times().MedianMilliseconds()},
                          {"max", loop.Times().MaxMilliseconds()}};
  });
  report.AddSection("draw", [&session] { return session.Renderer().Draws().Report(); });
  report.AddSection("buttons", [&engine] { return platform::ClickTargetReport::Build(engine); });
}

// The labels' contrast is judged against the frame as it stands, drawn once more without its texts.
void AddLabelSection(AppSession& session) {
  session.Report().AddSection("labels", [&session] {
    platform::RenderCommandList commands;
    const platform::DrawList list = session.GetFrameRenderer().BuildList(commands);
    const std::optional<platform::BackdropPixels> backdrop = session.Renderer().DrawBackdrop(list);
    // Without a backdrop the labels are still listed, from a null pointer in place of the pixels.
    return platform::LabelReport::Build(session.GetEngine(), backdrop ? &*backdrop : nullptr);
  });
}

// The frames of --screenshot-at that the run never reached.
void WarnUntakenScreenshots(const AppOptions& options, std::int64_t last_frame) {
  for (const ScreenshotAt& shot : options.screenshots_at) {
    // In a run that ends at frame 10, a shot for frame 12 is warned about and one for frame 10 is
    // not. The warning leaves the exit code alone.
    if (shot.frame > last_frame) {
      platform::Log::Warning("screenshot ", shot.file.string(), " at frame ", shot.frame,
                             " not taken: the run ended at frame ", last_frame);
    }
  }
}

// Returns false when a capture failed, a control command was refused or the report could not be
// written.
bool RunSession(const AppOptions& options, AppSession& session, platform::InputReplay& replay,
                platform::IGameEntry& game) {
  platform::Engine& engine = session.GetEngine();
  AppControl control(session, replay, std::cin, std::cout);
  // The order matters: control commands add their input to the replay under this frame's number,
  // and TakeDue must come after them for that input to reach the same frame. Captures are
  // requested here because the frame has not been drawn yet.
  const auto frame_started = [&](std::int64_t frame) {
    session.Events().Poll();
    if (options.control) {
      control.BeforeFrame(frame);
    }
    for (const platform::ReplayEvent& event : replay.TakeDue(frame)) {
      session.Events().Replay(event);
    }
    for (const ScreenshotAt& shot : options.screenshots_at) {
      if (shot.frame == frame) {
        session.Renderer().CaptureNextFrame(shot.file);
      }
    }
  };
  AppLoop loop(
      engine, options.frames, options.fixed_step,
      {frame_started, [&] { return session.Events().IsQuitRequested() || control.QuitRequested(); }});
  // The sections are added before the loop starts, since a control command may ask for the report
  // between frames.
  AddFrameSections(session, loop);
  AddLabelSection(session);
  platform::GuardedCall([&] { game.Setup(session.Host()); }, [] { return std::string("game setup"); });

  loop.Run();

  const std::int64_t last_frame = engine.GetClock().FrameCount();
  WarnUntakenScreenshots(options, last_frame);
  if (options.screenshot) {
    // The last frame drawn once more, now without stepping the game, since a window's shown frame cannot be
    // read back.
    session.Renderer().CaptureNextFrame(*options.screenshot);
    session.GetFrameRenderer().FrameUpdate(engine.GetClock());
  }
  // Read after the last screenshot, so that its failure counts too.
  bool outputs_written = session.Renderer().FailedCaptures() == 0 && !control.Refused();
  if (options.report) {
    // Write stands on the left of the && so that the report is written even when a capture has
    // already failed. It also runs before the game's Shutdown, while the game is still set up.
    outputs_written = session.Report().Write(*options.report) && outputs_written;
  }
  platform::Log::Info("frames: ", loop.Times().Count(), ", frame time median ",
                      loop.Times().MedianMilliseconds(), " ms, max ", loop.Times().MaxMilliseconds(), " ms");
  platform::GuardedCall([&] { game.Shutdown(); }, [] { return std::string("game shutdown"); });
  return outputs_written;
}

}  // namespace

int App::Run(const AppOptions& options, const std::filesystem::path& content_folder,
             platform::IGameEntry& game) {
  const std::filesystem::path data_folder = PrepareDataFolder(options);
  const ScopedLogFile log_file(data_folder / "escape.log");
  platform::Log::Info("escape ", ESCAPE_VERSION, " starting");
  platform::InputReplay replay;
  if (options.replay) {
    std::optional<platform::InputReplay> loaded = platform::InputReplay::Load(*options.replay);
    // A bad replay is refused before SDL is opened, so no window appears for it.
    if (!loaded) {
      return AppArguments::kUsageExitCode;
    }
    replay = std::move(*loaded);
  }
  const std::unique_ptr<platform::SdlLibrary> sdl = platform::SdlLibrary::Open(options.headless);
  if (!sdl) {
    return EXIT_FAILURE;
  }
  const std::unique_ptr<platform::SdlRenderTarget> target = OpenTarget(options);
  if (!target) {
    return EXIT_FAILURE;
  }
  AppSession session(*target, options, content_folder, data_folder);
  return RunSession(options, session, replay, game) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace escape
