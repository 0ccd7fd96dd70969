#pragma once

#include "platform/math/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

enum class ReplayEventKind { Down, Up, Move, Back, Developer };

// One scripted input: at frame `frame` (Clock::FrameCount), a pointer event at a point in window pixels
// from the top left, or a press of the back button or of the developer key (no point).
struct ReplayEvent {
  std::int64_t frame = 0;
  ReplayEventKind kind = ReplayEventKind::Down;
  Vector2 window_point;
};

// Input scripted ahead for a run (the app's --replay file): a JSON list of
// {"frame": n, "type": "down"|"up"|"move"|"back"|"developer", "x": px, "y": px}, x and y left out for "back"
// and "developer". A text
// with any entry that breaks these rules is refused whole, with an error naming the entry, since a test
// that replays half its script proves nothing.
class InputReplay {
 public:
  // Far beyond any scripted run; a larger file (or an endless one such as /dev/zero) is refused unread.
  static constexpr std::size_t kMaxFileBytes = 16u << 20;

  static std::optional<InputReplay> Parse(std::string_view json_text, std::string_view origin);
  static std::optional<InputReplay> Load(const std::filesystem::path& file);

  // The events due by `frame`, in frame order and, within a frame, in file order; they leave the script.
  std::vector<ReplayEvent> TakeDue(std::int64_t frame);
  // Adds an event after every one already due at its frame (the control channel's input).
  void Add(const ReplayEvent& event);
  std::size_t PendingCount() const { return events_.size(); }

 private:
  // Sorted by frame; the earliest at the back, so taking is cheap.
  std::vector<ReplayEvent> events_;
};

}  // namespace platform
