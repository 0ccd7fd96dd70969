/*
 * Turns the argument list into options, an error or a text to print, in one pass from left to
 * right. Parser keeps a position and an error message; handlers of options with a value fetch it
 * through Value and set the message when it does not fit, which ends the pass. A repeated option
 * replaces its earlier value, except --screenshot-at, which adds to a list.
 */
#include "app/AppArguments.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace escape {
namespace {

// The largest side accepted, itself included; it also keeps both sides within an int for the casts
// in TakeSize.
constexpr int kMaxSide = 16384;

// The number must fill the whole text and lie within min and max, both included. With a min of 1,
// "12" gives 12, while "12px", "+5", "0", an empty text and a number too large for 64 bits give
// nothing.
std::optional<std::int64_t> ParseWhole(std::string_view text, std::int64_t min, std::int64_t max) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

// Walks the arguments; each handler takes its option's value, or refuses it with a reason.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  AppArguments::Result Run() {
    AppArguments::Result result{AppOptions{}, {}, std::nullopt};
    AppOptions& options = *result.options;
    // The loop stops at the first error, and help or version returns at once, so whichever comes
    // first wins: "--help --bogus" prints the help, "--bogus --help" is refused.
    while (index_ < arguments_.size() && error_.empty()) {
      const std::string& option = arguments_[index_++];
      if (option == "--help" || option == "-h") {
        return {std::nullopt, {}, AppArguments::Help()};
      }
      if (option == "--version") {
        return {std::nullopt, {}, AppArguments::Version()};
      }
      if (option == "--headless") {
        options.headless = true;
      } else if (option == "--control") {
        options.control = true;
      } else if (option == "--fixed-step") {
        options.fixed_step = true;
      } else if (option == "--frames") {
        TakeFrames(options);
      } else if (option == "--size") {
        TakeSize(options);
      } else if (option == "--screenshot") {
        TakePath(option, options.screenshot);
      } else if (option == "--screenshot-at") {
        TakeScreenshotAt(options);
      } else if (option == "--replay") {
        TakePath(option, options.replay);
      } else if (option == "--data-dir") {
        TakePath(option, options.data_dir);
      } else if (option == "--report") {
        TakePath(option, options.report);
      } else {
        error_ = "unknown argument \"" + option + "\"";
      }
    }
    // Options filled in before the error are dropped with it.
    if (!error_.empty()) {
      return {std::nullopt, error_, std::nullopt};
    }
    return result;
  }

 private:
  // Takes the next argument as it stands, even one that begins with dashes, and moves past it. A
  // missing or empty one sets the error, so callers only need to return.
  std::optional<std::string> Value(const std::string& option) {
    if (index_ >= arguments_.size() || arguments_[index_].empty()) {
      error_ = option + " needs a value";
      return std::nullopt;
    }
    return arguments_[index_++];
  }

  void TakePath(const std::string& option, std::optional<std::filesystem::path>& path) {
    if (const std::optional<std::string> value = Value(option)) {
      path = *value;
    }
  }

  void TakeFrames(AppOptions& options) {
    const std::optional<std::string> value = Value("--frames");
    if (!value) {
      return;
    }
    // A refused number leaves frames empty, which would mean a run without a limit; the error set
    // below keeps such options from being returned.
    options.frames = ParseWhole(*value, 1, std::numeric_limits<std::int64_t>::max());
    if (!options.frames) {
      error_ = "--frames needs a whole number of at least 1, not \"" + *value + "\"";
    }
  }

  void TakeSize(AppOptions& options) {
    const std::optional<std::string> value = Value("--size");
    if (!value) {
      return;
    }
    // Splits at the first x: "540x960" gives 540 and 960. "540x" leaves an empty height and
    // "1x2x3" the height "2x3", and both are refused.
    const std::size_t cross = value->find('x');
    const std::string_view text(*value);
    const auto width =
        cross == std::string::npos ? std::nullopt : ParseWhole(text.substr(0, cross), 1, kMaxSide);
    // The test for a missing x must come before cross + 1, which would wrap to 0 and read the
    // whole text as the height.
    const auto height =
        cross == std::string::npos ? std::nullopt : ParseWhole(text.substr(cross + 1), 1, kMaxSide);
    if (!width || !height) {
      error_ =
          "--size needs WIDTHxHEIGHT of 1 to " + std::to_string(kMaxSide) + " pixels, not \"" + *value + "\"";
      return;
    }
    options.width = static_cast<int>(*width);
    options.height = static_cast<int>(*height);
  }

  void TakeScreenshotAt(AppOptions& options) {
    const std::optional<std::string> value = Value("--screenshot-at");
    if (!value) {
      return;
    }
    // Only the first colon splits, so the file name may hold more of them: "30:a:b.png" is frame
    // 30 and file "a:b.png".
    const std::size_t colon = value->find(':');
    const auto frame = colon == std::string::npos ? std::nullopt
                                                  : ParseWhole(std::string_view(*value).substr(0, colon), 1,
                                                               std::numeric_limits<std::int64_t>::max());
    // Without a colon there is no frame, so the second test only runs on a real position; it
    // refuses "30:", which names no file.
    if (!frame || colon + 1 == value->size()) {
      error_ = "--screenshot-at needs FRAME:FILE.png with a frame of at least 1, not \"" + *value + "\"";
      return;
    }
    options.screenshots_at.push_back({*frame, value->substr(colon + 1)});
  }

  // Refers to the caller's list, which must outlive the parser; Parse uses the parser within a
  // single expression.
  const std::vector<std::string>& arguments_;
  // The next argument not yet taken.
  std::size_t index_ = 0;
  std::string error_;
};

}  // namespace

AppArguments::Result AppArguments::Parse(const std::vector<std::string>& arguments) {
  return Parser(arguments).Run();
}

std::string AppArguments::Usage() {
  return "usage: escape [--headless] [--frames N] [--fixed-step] [--size WxH] [--screenshot FILE.png] "
         "[--screenshot-at N:FILE.png]... [--replay FILE.json] [--data-dir DIR] [--report FILE.json] "
         "[--control] [--help] [--version]";
}

std::string AppArguments::Help() {
  // A new option needs an entry here, a branch in Parser::Run and a place in Usage, as none of the
  // three is derived from another.
  static constexpr std::pair<std::string_view, std::string_view> kOptions[] = {
      {"--headless", "draw into a surface in memory, with no window and no sound"},
      {"--frames N", "quit after N frames"},
      {"--fixed-step", "make every frame 1/60 s whatever the clock says"},
      {"--size WxH", "the window or surface size in pixels (default 540x960)"},
      {"--screenshot FILE.png", "write the last frame"},
      {"--screenshot-at N:FILE.png", "write frame N (repeatable)"},
      {"--replay FILE.json", "feed a list of pointer and key events by frame"},
      {"--data-dir DIR", "keep the player's data, the caches and the log under DIR"},
      {"--report FILE.json", "write the run's report at exit"},
      {"--control", "step the run by commands on standard input"},
      {"-h, --help", "print this help and exit"},
      {"--version", "print the version and exit"},
  };
  std::string help = Usage() + "\n\noptions:\n";
  for (const auto& [option, meaning] : kOptions) {
    help += "  " + std::string(option);
    // Pads the option to 28 characters so the meanings line up: "--headless" has 10 and gets 18
    // spaces. The size test keeps the unsigned subtraction from wrapping, and a longer option gets
    // one space.
    help.append(option.size() < 28 ? 28 - option.size() : 1, ' ');
    help += std::string(meaning) + "\n";
  }
  return help;
}

std::string AppArguments::Version() {
  return std::string("escape ") + ESCAPE_VERSION;
}

}  // namespace escape
