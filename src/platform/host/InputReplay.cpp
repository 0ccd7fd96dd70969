/*
 * Turns a JSON script into a queue of input events that a run takes frame by frame. Load reads the
 * file under a size cap and hands the text to Parse, which checks the entries in turn and gives up
 * at the first bad one. Parse leaves the events with the latest frame first, and both TakeDue and
 * Add depend on that order.
 */
#include "platform/host/InputReplay.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <string>

namespace platform {
namespace {

const std::map<std::string, ReplayEventKind, std::less<>> kReplayKindsByName{
    {"down", ReplayEventKind::Down},
    {"up", ReplayEventKind::Up},
    {"move", ReplayEventKind::Move},
    {"back", ReplayEventKind::Back},
    {"developer", ReplayEventKind::Developer}};

// Nothing, with an error naming the entry, when it breaks the rules.
std::optional<ReplayEvent> ParseEvent(const nlohmann::json& entry, std::string_view origin,
                                      std::size_t index) {
  const auto refuse = [&](std::string_view why) {
    Log::Error("replay ", origin, ": entry ", index, " ", why, "; the replay is refused");
    return std::nullopt;
  };
  if (!entry.is_object()) {
    return refuse("is not an object");
  }
  const auto frame = entry.find("frame");
  // The end test comes first because an end iterator cannot be read. A frame of 3.0 is refused
  // too, since the JSON library stores it as a floating-point number.
  if (frame == entry.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 0) {
    return refuse("has no \"frame\" that is a whole number of at least 0");
  }
  const auto type = entry.find("type");
  const auto kind = type != entry.end() && type->is_string()
                        ? kReplayKindsByName.find(type->get<std::string>())
                        : kReplayKindsByName.end();
  if (kind == kReplayKindsByName.end()) {
    return refuse("has no \"type\" of down, up, move, back or developer");
  }
  ReplayEvent event{frame->get<std::int64_t>(), kind->second, {}};
  if (event.kind == ReplayEventKind::Back || event.kind == ReplayEventKind::Developer) {
    return event;
  }
  const auto x = entry.find("x");
  const auto y = entry.find("y");
  if (x == entry.end() || y == entry.end() || !x->is_number() || !y->is_number()) {
    return refuse("has no numbers \"x\" and \"y\"");
  }
  event.window_point = {x->get<double>(), y->get<double>()};
  return event;
}

}  // namespace

std::optional<InputReplay> InputReplay::Parse(std::string_view json_text, std::string_view origin) {
  // With exceptions turned off, broken JSON comes back as a discarded value, which the next check
  // refuses.
  const auto document = nlohmann::json::parse(json_text, nullptr, false);
  if (document.is_discarded() || !document.is_array()) {
    Log::Error("replay ", origin, ": not a JSON list; the replay is refused");
    return std::nullopt;
  }
  InputReplay replay;
  for (std::size_t index = 0; index < document.size(); ++index) {
    std::optional<ReplayEvent> event = ParseEvent(document[index], origin, index);
    if (!event) {
      return std::nullopt;
    }
    replay.events_.push_back(*event);
  }
  // Stable, so events of one frame keep their file order. Frames 5 (a), 2 (b), 5 (c) sort to b, a,
  // c; reversed to c, a, b, they are taken from the back as b, a, c.
  std::stable_sort(replay.events_.begin(), replay.events_.end(),
                   [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
  std::reverse(replay.events_.begin(), replay.events_.end());
  return replay;
}

std::optional<InputReplay> InputReplay::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    Log::Error("replay ", file.string(), ": cannot be read");
    return std::nullopt;
  }
  // Counted as it is read: the size a file claims says nothing for a device or a pipe.
  std::string text;
  std::array<char, 64 * 1024> chunk{};
  // A short last read fails the stream but still leaves bytes, which gcount catches; the read
  // after it yields 0 and ends the loop.
  while (stream.read(chunk.data(), chunk.size()) || stream.gcount() > 0) {
    text.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
    if (text.size() > kMaxFileBytes) {
      Log::Error("replay ", file.string(), ": larger than ", kMaxFileBytes >> 20,
                 " MiB; the replay is refused");
      return std::nullopt;
    }
  }
  return Parse(text, file.string());
}

std::vector<ReplayEvent> InputReplay::TakeDue(std::int64_t frame) {
  std::vector<ReplayEvent> due;
  // Events of earlier frames that passed without a call come out here as well.
  while (!events_.empty() && events_.back().frame <= frame) {
    due.push_back(events_.back());
    events_.pop_back();
  }
  return due;
}

void InputReplay::Add(const ReplayEvent& event) {
  // Stored frames 9, 5, 5, 2 take a new 5 right before the first 5, so it is taken after both.
  // When no event is due that early, the new one goes to the back and is taken first.
  const auto later = std::find_if(events_.begin(), events_.end(),
                                  [&](const ReplayEvent& pending) { return pending.frame <= event.frame; });
  events_.insert(later, event);
}

}  // namespace platform
