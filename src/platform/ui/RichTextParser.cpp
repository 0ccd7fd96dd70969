/*
 * Turns marked-up UTF-8 text into decoded characters, each with its byte offset and colour. Parse
 * walks the text once; at each '<' TagLength isolates a possible tag and hands it to ColorState,
 * which both judges it and applies it. Understood tags are skipped, while a refused one falls
 * through and is decoded as plain text.
 */
#include "platform/ui/RichTextParser.h"

#include "platform/ui/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

namespace platform {
namespace {

// Builds the value from left to right, in either case: "1F" gives 1 * 16 + 15 = 31. Callers pass
// exactly two digits, which keeps the result within 0 to 255.
std::optional<int> HexByte(std::string_view digits) {
  int value = 0;
  for (char digit : digits) {
    if (!std::isxdigit(static_cast<unsigned char>(digit))) {
      return std::nullopt;
    }
    value = value * 16 +
            (std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0' : std::tolower(digit) - 'a' + 10);
  }
  return value;
}

// Names match in lower case only, while hex digits may be of either case. An unreadable value
// gives nothing, which makes Apply refuse the tag.
std::optional<Color> ParseColor(std::string_view value) {
  static constexpr std::array<std::pair<std::string_view, Color>, 8> kNamed{{
      {"black", {0, 0, 0, 1}},
      {"white", {1, 1, 1, 1}},
      {"red", {1, 0, 0, 1}},
      {"green", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 0.92, 0.016, 1}},
      {"orange", {1, 0.5, 0, 1}},
      {"purple", {0.63, 0.125, 0.94, 1}},
  }};
  for (const auto& [name, color] : kNamed) {
    if (value == name) {
      return color;
    }
  }
  if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) {
    return std::nullopt;
  }
  std::array<double, 4> channels{0, 0, 0, 1};
  // Seven characters give three turns and leave alpha at 1; nine give four, so "#FF800080" becomes
  // about 1, 0.5, 0, 0.5.
  for (std::size_t i = 0; 1 + 2 * i < value.size(); ++i) {
    const std::optional<int> byte = HexByte(value.substr(1 + 2 * i, 2));
    if (!byte) {
      return std::nullopt;
    }
    channels[i] = *byte / 255.0;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Tags that are taken out of the text without touching the colour.
bool IsStyleTag(std::string_view name) {
  static constexpr std::array<std::string_view, 13> kNames{
      "b",    "i",    "u",    "s",         "size",      "sup",      "sub",
      "mark", "font", "nobr", "lowercase", "uppercase", "smallcaps"};
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

// The colour state of one parse: "color" opens a level that its closing tag ends; "alpha" sets the alpha
// of everything after it.
class ColorState {
 public:
  // The base colour is the bottom level and is never popped, so Current can always read the top.
  explicit ColorState(Color base) : stack_{base} {}
  Color Current() const {
    Color color = stack_.back();
    // A set alpha also overrides that of colours opened later, until "/alpha" clears it.
    if (alpha_) {
      color.a = *alpha_;
    }
    return color;
  }
  // Whether the tag was one this state understood (and so is taken out of the text).
  bool Apply(std::string_view name, std::string_view value, bool has_value) {
    if (name == "color" && has_value) {
      const std::optional<Color> color = ParseColor(value);
      if (color) {
        stack_.push_back(*color);
      }
      return color.has_value();
    }
    if (name == "/color" && !has_value) {
      if (stack_.size() > 1) {
        stack_.pop_back();
      }
      return true;
    }
    if (name == "alpha" && has_value && value.size() == 3 && value[0] == '#') {
      const std::optional<int> byte = HexByte(value.substr(1));
      if (byte) {
        alpha_ = *byte / 255.0;
      }
      return byte.has_value();
    }
    if (name == "/alpha" && !has_value) {
      alpha_.reset();
      return true;
    }
    // Opening forms pass with or without a value, closing forms only without one.
    if (IsStyleTag(name) || (name.size() > 1 && name[0] == '/' && !has_value && IsStyleTag(name.substr(1)))) {
      return true;
    }
    return false;
  }

 private:
  std::vector<Color> stack_;
  std::optional<double> alpha_;
};

// The length of a tag of this state's language starting at `start` ('<'), or 0 when there is none.
std::size_t TagLength(std::string_view text, std::size_t start, ColorState& colors) {
  const std::size_t end = text.find('>', start + 1);
  if (end == std::string_view::npos) {
    return 0;
  }
  const std::string_view body = text.substr(start + 1, end - start - 1);
  // A second '<' before the '>' refuses the first, which stays as text; the inner one then gets
  // its own turn in Parse.
  if (body.empty() || body.find('<') != std::string_view::npos) {
    return 0;
  }
  const std::size_t equals = body.find('=');
  const bool has_value = equals != std::string_view::npos;
  std::string name(body.substr(0, equals));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string_view value = has_value ? body.substr(equals + 1) : std::string_view{};
  // At least two characters, so that a lone quote mark is not taken for both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return colors.Apply(name, value, has_value) ? end - start + 1 : 0;
}

}  // namespace

std::vector<RichTextParser::Character> RichTextParser::Parse(std::string_view text, bool markup,
                                                             Color base_color) {
  std::vector<Character> characters;
  ColorState colors(base_color);
  std::size_t index = 0;
  while (index < text.size()) {
    if (markup && text[index] == '<') {
      if (const std::size_t length = TagLength(text, index, colors); length > 0) {
        index += length;
        continue;
      }
    }
    // Saved first, because decoding moves index on. Offsets count the markup: after a three-byte
    // tag the next character is at 3.
    const std::size_t source_index = index;
    const char32_t code = Utf8::DecodeAt(text, index);
    characters.push_back({code, source_index, colors.Current()});
  }
  return characters;
}

}  // namespace platform
