/*
 * Lets a driver step the run by lines of text. BeforeFrame holds the frame loop while it reads
 * commands, until one grants frames or ends the run. Pointer and back commands go into the replay
 * under the coming frame's number and so take the path of replayed input, while reports and
 * screenshots are made at once, from the state the last frame left.
 */
#include "app/AppControl.h"

#include "app/AppSession.h"
#include "platform/core/Log.h"
#include "platform/host/ControlCommand.h"

#include <istream>
#include <ostream>
#include <string>

namespace escape {
namespace {

// A tap holds the pointer down for this many frames.
constexpr std::int64_t kTapFrames = 2;

// Called for Down, Up and Move only; the default stands for Down.
platform::ReplayEventKind PointerKind(platform::ControlCommandKind kind) {
  switch (kind) {
    case platform::ControlCommandKind::Up:
      return platform::ReplayEventKind::Up;
    case platform::ControlCommandKind::Move:
      return platform::ReplayEventKind::Move;
    default:
      return platform::ReplayEventKind::Down;
  }
}

}  // namespace

AppControl::AppControl(AppSession& session, platform::InputReplay& replay, std::istream& commands,
                       std::ostream& reports)
    : session_(session), replay_(replay), commands_(commands), reports_(reports) {}

void AppControl::BeforeFrame(std::int64_t frame) {
  // With 3 frames granted before frame 5, frames 5, 6 and 7 run without reading, and the next line
  // is read before frame 8.
  while (frames_owed_ == 0 && !quit_) {
    quit_ = !RunNext(frame);
  }
  if (frames_owed_ > 0) {
    --frames_owed_;
  }
}

bool AppControl::RunNext(std::int64_t frame) {
  std::string line;
  if (!platform::ControlCommand::ReadLine(commands_, line)) {
    // The end of the input ends the run without marking it as failed, unlike a refused line below.
    return false;
  }
  const std::optional<platform::ControlCommand> command = platform::ControlCommand::Parse(line);
  if (!command) {
    refused_ = true;
    return false;
  }
  using Kind = platform::ControlCommandKind;
  switch (command->kind) {
    case Kind::Frames:
      frames_owed_ = command->frames;
      break;
    case Kind::Down:
    case Kind::Up:
    case Kind::Move:
      replay_.Add({frame, PointerKind(command->kind), command->window_point});
      break;
    case Kind::Tap:
      replay_.Add({frame, platform::ReplayEventKind::Down, command->window_point});
      // A tap given before frame 10 presses at 10 and releases at 12, so the release waits until
      // enough frames have been granted.
      replay_.Add({frame + kTapFrames, platform::ReplayEventKind::Up, command->window_point});
      break;
    case Kind::Back:
      replay_.Add({frame, platform::ReplayEventKind::Back, {}});
      break;
    case Kind::Report:
      // The report stays on one line, so a driver can read it by line. Invalid UTF-8 is replaced,
      // since the default would throw, and the flush hands the line over before the next command
      // is awaited.
      reports_ << session_.Report().Build().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
               << '\n'
               << std::flush;
      break;
    case Kind::Screenshot:
      Screenshot(*command);
      break;
    case Kind::Quit:
      return false;
  }
  return true;
}

void AppControl::Screenshot(const platform::ControlCommand& command) {
  // The last frame drawn once more without stepping the game; before the first frame there is none.
  if (session_.GetEngine().GetClock().FrameCount() == 0) {
    // Only a warning: the run continues and is not marked as failed.
    platform::Log::Warning("control: no frame drawn yet for screenshot ", command.file.string());
    return;
  }
  session_.Renderer().CaptureNextFrame(command.file);
  session_.GetFrameRenderer().FrameUpdate(session_.GetEngine().GetClock());
}

}  // namespace escape
