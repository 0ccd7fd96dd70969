/*
 * Turns separated text into id and count pairs. Both list readers cut the text into items with
 * Split and hand each item to Parse, which splits it again into fields and converts the first two
 * with ParseInt. A failure comes back as nullopt, and the list readers differ in their answer to
 * it: ParseList moves on to the next item, TryParseList gives up the whole list. No state is kept
 * between calls.
 */
#include "framework/RewardDataExtend.h"

#include <charconv>
#include <optional>

#include "platform/core/Log.h"

namespace escape {
namespace {

// The separator must not be empty: find would then match at start each time, start would not move
// and the loop would not end. The pieces are views into text, so they are valid only while its
// characters are. There is at least one piece: "a||b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const auto at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

std::optional<int> ParseInt(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return std::nullopt;
  }
  // Only outer spaces go, so " 12 " reads as 12 while "1 2" still fails below.
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character that does not fit, so the end test is what refuses
  // "12x"; the error test catches numbers too large for an int.
  if (error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return number;
}

}  // namespace

std::vector<RewardData> RewardDataExtend::ParseList(std::string_view text, std::string_view item_separator,
                                                    std::string_view pair_separator) {
  std::vector<RewardData> rewards;
  if (text.empty() || item_separator.empty() || pair_separator.empty()) {
    return rewards;
  }
  for (const std::string_view item : Split(text, item_separator)) {
    if (item.empty()) {
      continue;
    }
    const std::optional<RewardData> reward = Parse(item, pair_separator);
    if (!reward) {
      platform::Log::Warning("reward list \"", text, "\": item \"", item, "\" is not id", pair_separator,
                             "count; skipped");
      continue;
    }
    rewards.push_back(*reward);
  }
  return rewards;
}

std::optional<std::vector<RewardData>> RewardDataExtend::TryParseList(std::string_view text,
                                                                      std::string_view item_separator,
                                                                      std::string_view pair_separator) {
  std::vector<RewardData> rewards;
  if (text.empty()) {
    return rewards;
  }
  if (item_separator.empty() || pair_separator.empty()) {
    platform::Log::Error("reward list \"", text, "\": no separators given");
    return std::nullopt;
  }
  for (const std::string_view item : Split(text, item_separator)) {
    const std::optional<RewardData> reward = Parse(item, pair_separator);
    if (!reward) {
      platform::Log::Error("reward list \"", text, "\": item \"", item, "\" is not id", pair_separator,
                           "count; the list is refused");
      return std::nullopt;
    }
    rewards.push_back(*reward);
  }
  return rewards;
}

std::optional<RewardData> RewardDataExtend::Parse(std::string_view item, std::string_view pair_separator) {
  if (item.empty() || pair_separator.empty()) {
    return std::nullopt;
  }
  const auto fields = Split(item, pair_separator);
  const auto id = ParseInt(fields[0]);
  // Split returns at least one piece, so fields[0] exists, but "5" has no second field and its
  // count becomes nullopt.
  const auto count = fields.size() >= 2 ? ParseInt(fields[1]) : std::nullopt;
  if (!id || !count) {
    return std::nullopt;
  }
  return RewardData{*id, *count};
}

}  // namespace escape
