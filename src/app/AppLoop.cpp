/*
 * Steps the engine for as long as BeginFrame allows, with either kind of pacing behind that same
 * gate. BeginFrame closes the previous frame's time, checks the limit, runs the hook and then asks
 * about quitting, so a quit raised in the hook stops the run before that frame is stepped.
 */
#include "app/AppLoop.h"

#include "platform/core/Engine.h"
#include "platform/core/RealTimeDriver.h"
#include "platform/http/HttpClient.h"

#include <chrono>

namespace escape {
namespace {

// Whole milliseconds, just under the 16.67 of a frame.
constexpr std::chrono::milliseconds kNetworkFrameWait{16};

std::int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

AppLoop::AppLoop(platform::Engine& engine, std::optional<std::int64_t> frame_limit, bool fixed_step,
                 Hooks hooks)
    : engine_(engine), frame_limit_(frame_limit), fixed_step_(fixed_step), hooks_(std::move(hooks)) {}

void AppLoop::Run() {
  if (fixed_step_) {
    while (BeginFrame()) {
      // Timeouts are counted in frames: while a transfer runs, a frame lasts until it moves, at most 1/60 s.
      platform::HttpClient::WaitForAnyActivity(kNetworkFrameWait);
      engine_.Step(1 / kFramesPerSecond);
    }
    return;
  }
  platform::RealTimeDriver(engine_, kFramesPerSecond).Run([this] { return BeginFrame(); });
}

bool AppLoop::BeginFrame() {
  const std::int64_t now = SteadyNanoseconds();
  // The first call has no frame to close. The call that ends the run still closes the last one, so
  // 10 frames give 10 times.
  if (previous_start_nanoseconds_) {
    times_.Add(static_cast<double>(now - *previous_start_nanoseconds_) / 1e6);
  }
  previous_start_nanoseconds_ = now;
  const std::int64_t frame = engine_.GetClock().FrameCount() + 1;
  // With a limit of 10, frame 11 is turned away before the hook, which therefore reads no further
  // input or command.
  if (frame_limit_ && frame > *frame_limit_) {
    return false;
  }
  hooks_.before_frame(frame);
  return !hooks_.quit_requested();
}

}  // namespace escape
