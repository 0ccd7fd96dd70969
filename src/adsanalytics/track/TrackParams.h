#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "adsanalytics/track/TrackValue.h"

namespace escape {

// The parameters of one analytics event, in the order their names were first added; setting a name again
// keeps its place and takes the later value.
class TrackParams {
 public:
  using Entry = std::pair<std::string, TrackValue>;

  void Set(std::string_view key, TrackValue value);
  // Enumerations go out as their numbers.
  template <typename Enum>
  requires std::is_enum_v<Enum>
  void Set(std::string_view key, Enum value) { Set(key, TrackValue(static_cast<std::int32_t>(value))); }

  const std::vector<Entry>& Entries() const { return entries_; }
  bool IsEmpty() const { return entries_.empty(); }
  // Nothing when the key is absent.
  const TrackValue* Find(std::string_view key) const;
  void Clear() { entries_.clear(); }

  // One member per entry in order: texts as strings (null as null), numbers, booleans. A float goes out as
  // its shortest single-precision text (0.12f as 0.12); a NaN or an infinity as null, so the text is always
  // valid JSON.
  nlohmann::ordered_json ToJson() const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace escape
