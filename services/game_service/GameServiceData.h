#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace gameservice {

// What the service answers, read from its JSON data file: the nation per client address (with a default for
// any other address), the app versions under store review and the install data of the attribution pull.
struct GameServiceData {
  std::string default_nation = "us";
  std::map<std::string, std::string> nation_by_address;
  // "android_" + application version, as the client compares them.
  std::vector<std::string> review_versions;
  // The conversion data the attribution pull reads: organic unless the file says otherwise.
  nlohmann::json install_data = {{"af_status", "Organic"}, {"is_first_launch", true}};

  std::string NationFor(const std::string& address) const;

  // A field that is missing or of the wrong kind keeps its default, with a log line naming it; nothing when
  // the text is not a JSON object.
  static std::optional<GameServiceData> Parse(std::string_view json_text, std::string_view origin);
  // Nothing (logged) when the file cannot be read or does not parse.
  static std::optional<GameServiceData> Load(const std::filesystem::path& file);
};

}  // namespace gameservice
