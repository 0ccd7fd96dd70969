#pragma once

#include "platform/host/InputReplay.h"

#include <cstdint>
#include <iosfwd>

namespace platform {
struct ControlCommand;
}

namespace escape {

class AppSession;

// The control channel of a run (--control): before each frame, while no frames are owed, reads commands (see
// platform::ControlCommand) one a line and carries them out, so a driver steps the game by hand and reads the
// report between steps. Input joins the run's replay. The end of the input, "quit" or a refused line ends the
// run; a refused line also marks the run as failed.
class AppControl {
 public:
  AppControl(AppSession& session, platform::InputReplay& replay, std::istream& commands,
             std::ostream& reports);

  // Reads and runs commands until one owes frames or ends the run.
  void BeforeFrame(std::int64_t frame);
  bool QuitRequested() const { return quit_; }
  bool Refused() const { return refused_; }

 private:
  // The next line's command run; false when it ends the run.
  bool RunNext(std::int64_t frame);
  void Screenshot(const platform::ControlCommand& command);

  AppSession& session_;
  platform::InputReplay& replay_;
  std::istream& commands_;
  std::ostream& reports_;
  std::int64_t frames_owed_ = 0;
  bool quit_ = false;
  bool refused_ = false;
};

}  // namespace escape
