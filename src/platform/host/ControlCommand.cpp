/*
 * Reads text commands from a stream and turns each line into a typed command. ReadLine limits how
 * much of a line is kept; Parse then checks the length, splits the words, looks up the first one,
 * checks the number of values and converts them. Each refusal is logged as an error and returns an
 * empty optional, so the caller can tell it from a command.
 */
#include "platform/host/ControlCommand.h"

#include "platform/core/Log.h"

#include <charconv>
#include <map>
#include <string>
#include <vector>

namespace platform {
namespace {

// The transparent std::less<> lets find take a string_view without building a string.
const std::map<std::string, ControlCommandKind, std::less<>> kCommandKindsByName{
    {"frames", ControlCommandKind::Frames}, {"down", ControlCommandKind::Down},
    {"up", ControlCommandKind::Up},         {"move", ControlCommandKind::Move},
    {"tap", ControlCommandKind::Tap},       {"back", ControlCommandKind::Back},
    {"report", ControlCommandKind::Report}, {"screenshot", ControlCommandKind::Screenshot},
    {"quit", ControlCommandKind::Quit}};

// Runs of blanks count as one separator, and a trailing \r is dropped: "tap  10 20\r" gives three
// words. The views point into the line, which must outlive them.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = line.find_first_not_of(" \t\r");
  while (start != std::string_view::npos) {
    const std::size_t end = line.find_first_of(" \t\r", start);
    words.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    start = end == std::string_view::npos ? end : line.find_first_not_of(" \t\r", end);
  }
  return words;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be consumed, so "12x" is refused although its first two characters parse.
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::size_t ValueCount(ControlCommandKind kind) {
  switch (kind) {
    case ControlCommandKind::Frames:
    case ControlCommandKind::Screenshot:
      return 1;
    case ControlCommandKind::Down:
    case ControlCommandKind::Up:
    case ControlCommandKind::Move:
    case ControlCommandKind::Tap:
      return 2;
    case ControlCommandKind::Back:
    case ControlCommandKind::Report:
    case ControlCommandKind::Quit:
      return 0;
  }
  return 0;
}

}  // namespace

std::optional<ControlCommand> ControlCommand::Parse(std::string_view line) {
  // Quotes at most kQuotedBytes of the line. The message says "or more" because ReadLine may have
  // stopped before the line's end.
  const auto refuse = [&](std::string_view why) {
    if (line.size() > kQuotedBytes) {
      Log::Error("control: \"", line.substr(0, kQuotedBytes), "...\" (", line.size(), " bytes or more) ",
                 why);
    } else {
      Log::Error("control: \"", line, "\" ", why);
    }
    return std::nullopt;
  };
  if (line.size() > kMaxLineBytes) {
    return refuse("is longer than any command");
  }
  const std::vector<std::string_view> words = Words(line);
  // An empty or blank line has no first word, so it takes the same path as an unknown name.
  const auto kind = words.empty() ? kCommandKindsByName.end() : kCommandKindsByName.find(words.front());
  if (kind == kCommandKindsByName.end()) {
    return refuse("is no command (frames, down, up, move, tap, back, report, screenshot, quit)");
  }
  ControlCommand command;
  command.kind = kind->second;
  // The name counts as a word: "tap 10 20" needs 1 + 2. This check also makes the words[1] and
  // words[2] reads below valid.
  if (words.size() != 1 + ValueCount(command.kind)) {
    return refuse("has the wrong number of values");
  }
  if (command.kind == ControlCommandKind::Frames) {
    const std::optional<std::int64_t> frames = ParseNumber<std::int64_t>(words[1]);
    if (!frames || *frames < 1) {
      return refuse("needs a whole number of frames of at least 1");
    }
    command.frames = *frames;
  } else if (command.kind == ControlCommandKind::Screenshot) {
    // Copied, because the word is only a view into the caller's line.
    command.file = std::string(words[1]);
  } else if (ValueCount(command.kind) == 2) {
    const std::optional<double> x = ParseNumber<double>(words[1]);
    const std::optional<double> y = ParseNumber<double>(words[2]);
    if (!x || !y) {
      return refuse("needs two numbers x and y");
    }
    command.window_point = {*x, *y};
  }
  return command;
}

// Returns false only when the stream ends before any byte is read. An empty line gives true with
// empty text, and a last line without a newline is still delivered.
bool ControlCommand::ReadLine(std::istream& input, std::string& line) {
  line.clear();
  std::istream::int_type next = input.get();
  if (next == std::istream::traits_type::eof()) {
    return false;
  }
  while (next != std::istream::traits_type::eof() && next != '\n') {
    line += std::istream::traits_type::to_char_type(next);
    // Stopping one byte past the limit bounds the memory used and still lets Parse see that the
    // line is too long.
    if (line.size() > kMaxLineBytes) {
      break;
    }
    next = input.get();
  }
  return true;
}

}  // namespace platform
