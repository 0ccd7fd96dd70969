/*
 * Copies a text from left to right, replacing numbered placeholders with formatted arguments.
 * Format handles doubled braces first and then asks ReadPlaceholder to parse a single opening
 * brace; whatever cannot be replaced is copied through.
 */
#include "framework/CompositeFormatter.h"

#include <cctype>
#include <optional>

#include "platform/core/Log.h"

namespace escape {
namespace {

struct Placeholder {
  std::size_t index;
  std::string_view format;
  std::size_t length;  // braces included
};

// The placeholder that starts at the '{' at `start`, or nothing when it is not a well-formed one.
std::optional<Placeholder> ReadPlaceholder(std::string_view text, std::size_t start) {
  const std::size_t close = text.find('}', start + 1);
  if (close == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view inside = text.substr(start + 1, close - start - 1);
  const std::size_t colon = inside.find(':');
  const std::string_view number = inside.substr(0, colon);
  // Six digits at most keep the index below a million, so the sum below cannot overflow.
  if (number.empty() || number.size() > 6 || inside.find('{') != std::string_view::npos) {
    return std::nullopt;
  }
  std::size_t index = 0;
  for (const char c : number) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
      return std::nullopt;
    }
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  const std::string_view format =
      colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
  // For "{0:00}" this gives index 0, format "00" and length 6.
  return Placeholder{index, format, close - start + 1};
}

}  // namespace

std::string CompositeFormatter::Format(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string result;
  result.reserve(format.size());
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // Doubled braces must be tested before placeholders, so "{{0}}" comes out as "{0}" and not as
    // an argument.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      result += c;
      i += 2;
      continue;
    }
    if (c == '{') {
      const std::optional<Placeholder> placeholder = ReadPlaceholder(format, i);
      if (placeholder && placeholder->index < arguments.size()) {
        result += arguments[placeholder->index].Formatted(placeholder->format);
        i += placeholder->length;
        continue;
      }
      platform::Log::Warning("CompositeFormatter: placeholder kept as written at ", i, " in \"", format,
                             "\"");
      // Copied whole so that its closing brace is not paired with a following one: with one
      // argument, "{5}}" stays "{5}}". A malformed placeholder loses only its "{" to the copy
      // below, and scanning goes on inside it, so "{a {0}" still gets its argument.
      if (placeholder) {
        result.append(format.substr(i, placeholder->length));
        i += placeholder->length;
        continue;
      }
    }
    result += c;
    ++i;
  }
  return result;
}

}  // namespace escape
