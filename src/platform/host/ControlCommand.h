#pragma once

#include "platform/math/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class ControlCommandKind { Frames, Down, Up, Move, Tap, Back, Report, Screenshot, Quit };

// One line of the app's control channel (--control): "frames N" steps N frames; "down X Y", "up X Y",
// "move X Y" and "back" reach the game at the next frame, "tap X Y" is a down there and an up two frames
// later (window pixels from the top left); "report" answers one JSON line, "screenshot FILE.png" writes the
// last frame drawn, "quit" ends the run.
struct ControlCommand {
  // No command is longer; a longer line is refused, and an error line quotes only its start.
  static constexpr std::size_t kMaxLineBytes = 4096;
  static constexpr std::size_t kQuotedBytes = 120;

  ControlCommandKind kind = ControlCommandKind::Quit;
  std::int64_t frames = 0;
  Vector2 window_point;
  std::filesystem::path file;

  // Nothing, with an error line quoting it, for a line that breaks these rules; blank lines are refused too.
  static std::optional<ControlCommand> Parse(std::string_view line);
  // The next line of the channel without its newline, read up to one byte past kMaxLineBytes, so an endless
  // line costs no more memory than that; false at the end of the input.
  static bool ReadLine(std::istream& input, std::string& line);
};

}  // namespace platform
