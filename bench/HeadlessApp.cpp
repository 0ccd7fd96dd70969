/*
 * Runs the game inside this process on an SDL surface in memory, one engine frame per Step,
 * recording frame times and taps as it goes. The constructor builds the session on the surface,
 * and Setup then attaches the game to the session's host. Taps enter through the session's replay
 * events and are kept in the same form, so WriteReplay can save them.
 */
#include "HeadlessApp.h"

#include <chrono>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/AppSession.h"
#include "app/EscapeGameEntry.h"
#include "platform/core/Engine.h"
#include "platform/host/InputReplay.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlOffscreenSurface.h"

namespace escape {
namespace {

AppOptions HeadlessOptions() {
  AppOptions options;
  options.headless = true;
  options.fixed_step = true;
  return options;
}

}  // namespace

HeadlessApp::HeadlessApp()
    : sdl_(platform::SdlLibrary::Open(true)),
      surface_(
          sdl_ ? platform::SdlOffscreenSurface::Open(AppOptions::kDefaultWidth, AppOptions::kDefaultHeight)
               : nullptr) {
  // A failed SDL start leaves surface_ null as well, so this one check covers both failures.
  if (!surface_) {
    throw std::runtime_error("no SDL surface in memory");
  }
  session_ = std::make_unique<AppSession>(*surface_, HeadlessOptions(), ESCAPE_CONTENT_DIR, data_ / "escape");
  game_ = std::make_unique<EscapeGameEntry>();
}

// Teardown runs against the order of construction: the game first, while the session it was set up
// on still exists, then the session, which was given a reference to the surface. surface_ and sdl_
// follow as members, in that order. Shutdown is called only if Setup finished.
HeadlessApp::~HeadlessApp() {
  if (set_up_) {
    game_->Shutdown();
  }
  game_.reset();
  SetDrawing(true);
  session_.reset();
}

void HeadlessApp::Setup() {
  game_->Setup(session_->Host());
  set_up_ = true;
}

void HeadlessApp::Step() {
  // Only the engine's step is timed, in milliseconds; with drawing on, that includes the render
  // phase.
  const auto start = std::chrono::steady_clock::now();
  session_->GetEngine().Step(kFrameSeconds);
  times_.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void HeadlessApp::Tap(platform::Vector2 window_point) {
  for (const platform::ReplayEventKind kind :
       {platform::ReplayEventKind::Down, platform::ReplayEventKind::Up}) {
    // The app hands a replayed event over just before the frame of its number.
    const platform::ReplayEvent event{FrameCount() + 1, kind, window_point};
    // The frame number is taken anew for each event: with FrameCount() at 10 the press is numbered
    // 11 and, two steps later, the release 13.
    session_->Events().Replay(event);
    input_.push_back(event);
    Step();
    Step();
  }
}

void HeadlessApp::WriteReplay(const std::filesystem::path& file) const {
  nlohmann::json events = nlohmann::json::array();
  for (const platform::ReplayEvent& event : input_) {
    events.push_back({{"frame", event.frame},
                      {"type", event.kind == platform::ReplayEventKind::Down ? "down" : "up"},
                      {"x", event.window_point.x},
                      {"y", event.window_point.y}});
  }
  std::ofstream(file) << events.dump();
}

void HeadlessApp::SetDrawing(bool drawing) {
  // An unchanged value returns early, so the renderer is never added or removed twice, and the
  // destructor can ask for drawing whatever the current state. The session check covers a call
  // without a session to change.
  if (drawing == drawing_ || !session_) {
    return;
  }
  drawing_ = drawing;
  if (drawing) {
    session_->GetEngine().AddUpdater(platform::FramePhase::Render, session_->GetFrameRenderer());
  } else {
    session_->GetEngine().RemoveUpdater(session_->GetFrameRenderer());
  }
}

platform::DrawList HeadlessApp::CurrentList() {
  platform::RenderCommandList commands;
  return session_->GetFrameRenderer().BuildList(commands);
}

platform::Engine& HeadlessApp::Engine() {
  return session_->GetEngine();
}

platform::RunReport& HeadlessApp::Report() {
  return session_->Report();
}

std::int64_t HeadlessApp::FrameCount() {
  return session_->GetEngine().GetClock().FrameCount();
}

int HeadlessApp::Width() const {
  return AppOptions::kDefaultWidth;
}

int HeadlessApp::Height() const {
  return AppOptions::kDefaultHeight;
}

}  // namespace escape
