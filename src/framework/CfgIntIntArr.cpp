/*
 * Splits a text twice, first at "|" into items and then at ":" into numbers, so "1:2|3:4" becomes
 * {{1, 2}, {3, 4}}.
 */
#include "framework/CfgIntIntArr.h"

#include <charconv>

#include "platform/core/Log.h"

namespace escape {
namespace {

// The non-empty pieces of the text between separators.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t end = text.find(separator);
    const std::string_view piece = text.substr(0, end);
    if (!piece.empty()) {
      pieces.push_back(piece);
    }
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return pieces;
}

}  // namespace

CfgIntIntArr CfgIntIntArr::Parse(std::string_view info) {
  CfgIntIntArr parsed;
  for (const std::string_view item : Pieces(info, '|')) {
    // The list is added before its numbers are read, so an item like ":" leaves an empty list.
    std::vector<int>& numbers = parsed.List.emplace_back();
    for (const std::string_view piece : Pieces(item, ':')) {
      int number = 0;
      const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
      // Parsing must use up the whole piece, which rejects "12a". A skipped piece shifts later
      // ones forward: "1:x:3" gives {1, 3}.
      if (error != std::errc() || end != piece.data() + piece.size()) {
        platform::Log::Warning("CfgIntIntArr.Parse \"", info, "\": \"", piece, "\" is not an int; skipped");
        continue;
      }
      numbers.push_back(number);
    }
  }
  return parsed;
}

}  // namespace escape
