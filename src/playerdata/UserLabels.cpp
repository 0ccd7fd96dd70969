/*
 * Keeps labels in a vector searched from the front, which preserves the order in which fields were
 * first set. SetValue overwrites in place, so a field has one entry at a time.
 */
#include "playerdata/UserLabels.h"

#include <algorithm>
#include <sstream>

namespace escape {

// The pointer leads into the vector: adding a new field or clearing the labels can invalidate it,
// so it should not be kept.
const UserLabelValue* UserLabels::FindLabel(std::string_view field) const {
  const auto it = std::find_if(labels_.begin(), labels_.end(),
                               [field](const auto& entry) { return entry.first == field; });
  return it == labels_.end() ? nullptr : &it->second;
}

void UserLabels::SetValue(std::string_view field, UserLabelValue value) {
  const auto it = std::find_if(labels_.begin(), labels_.end(),
                               [field](const auto& entry) { return entry.first == field; });
  if (it != labels_.end()) {
    it->second = std::move(value);
  } else {
    labels_.emplace_back(std::string(field), std::move(value));
  }
}

std::string UserLabels::ValueText(const UserLabelValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else {
          // Streaming prints a float in its short form: 2.5 gives "2.5", where std::to_string
          // would give "2.500000".
          std::ostringstream text;
          text << v;
          return text.str();
        }
      },
      value);
}

}  // namespace escape
