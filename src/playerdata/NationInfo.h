#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace escape {

// The nation answer's data: {"ip", "nation"}; a member that is missing or not a text (or data that is
// not an object) stays empty.
struct NationInfo {
  std::optional<std::string> Ip;
  std::optional<std::string> Nation;
};

inline void from_json(const nlohmann::json& json, NationInfo& info) {
  if (!json.is_object()) {
    return;
  }
  for (const auto& [key, member] : {std::pair{"ip", &info.Ip}, std::pair{"nation", &info.Nation}}) {
    if (const auto it = json.find(key); it != json.end() && it->is_string()) {
      *member = it->get<std::string>();
    }
  }
}

}  // namespace escape
