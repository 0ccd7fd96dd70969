/*
 * Turns the service's JSON file into a GameServiceData whose members start at their defaults and
 * are replaced only by fields of the right kind. Load guards the file's size and reading, then
 * hands the text to Parse, which rejects only a document that is not an object. NationFor answers
 * from the result.
 */
#include "GameServiceData.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace gameservice {
namespace {

// Data files are a few lines; anything larger is not one.
constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

// An empty array passes, so a file may state outright that there are no versions.
bool IsTextList(const nlohmann::json& value) {
  return value.is_array() &&
         std::all_of(value.begin(), value.end(), [](const nlohmann::json& item) { return item.is_string(); });
}

// Works on data in place: the default and the address table are checked separately, so a bad one
// leaves the other in use.
void ReadNation(const nlohmann::json& document, std::string_view origin, GameServiceData& data) {
  const auto nation = document.find("nation");
  if (nation == document.end()) {
    return;
  }
  if (!nation->is_object()) {
    platform::Log::Warning("game service data ", origin, ": \"nation\" is not an object; answering ",
                           data.default_nation);
    return;
  }
  if (const auto fallback = nation->find("default"); fallback != nation->end()) {
    // An empty text counts as wrong too, so default_nation is never replaced by an empty one.
    if (fallback->is_string() && !fallback->get<std::string>().empty()) {
      data.default_nation = fallback->get<std::string>();
    } else {
      platform::Log::Warning("game service data ", origin, ": \"nation.default\" is not a text; keeping ",
                             data.default_nation);
    }
  }
  const auto by_address = nation->find("by_address");
  if (by_address == nation->end()) {
    return;
  }
  if (!by_address->is_object()) {
    platform::Log::Warning("game service data ", origin, ": \"nation.by_address\" is not an object; ignored");
    return;
  }
  for (const auto& [address, value] : by_address->items()) {
    // Judged entry by entry: a bad one is dropped and its address then gets the default nation.
    if (value.is_string() && !value.get<std::string>().empty()) {
      data.nation_by_address[address] = value.get<std::string>();
    } else {
      platform::Log::Warning("game service data ", origin, ": the nation of ", address,
                             " is not a text; ignored");
    }
  }
}

}  // namespace

// The address must match a key exactly as text; no form of it is normalised.
std::string GameServiceData::NationFor(const std::string& address) const {
  const auto found = nation_by_address.find(address);
  return found != nation_by_address.end() ? found->second : default_nation;
}

std::optional<GameServiceData> GameServiceData::Parse(std::string_view json_text, std::string_view origin) {
  // With exceptions off, broken JSON gives a discarded value, which is not an object, so the check
  // below covers bad syntax as well.
  const nlohmann::json document = nlohmann::json::parse(json_text, nullptr, false);
  if (!document.is_object()) {
    platform::Log::Error("game service data ", origin, ": not a JSON object");
    return std::nullopt;
  }
  GameServiceData data;
  ReadNation(document, origin, data);
  if (const auto versions = document.find("review_versions"); versions != document.end()) {
    // All or nothing: a single entry that is not a text drops the whole list, because the
    // conversion below would throw on it.
    if (IsTextList(*versions)) {
      data.review_versions = versions->get<std::vector<std::string>>();
    } else {
      platform::Log::Warning("game service data ", origin,
                             ": \"review_versions\" is not a list of texts; no version is under review");
    }
  }
  if (const auto install = document.find("install_data"); install != document.end()) {
    if (install->is_object()) {
      // Replaces the default object whole instead of merging: a file giving only "af_status"
      // leaves no "is_first_launch".
      data.install_data = *install;
    } else {
      platform::Log::Warning("game service data ", origin,
                             ": \"install_data\" is not an object; answering an organic install");
    }
  }
  return data;
}

std::optional<GameServiceData> GameServiceData::Load(const std::filesystem::path& file) {
  std::error_code error;
  // The overload with an error code reports a missing file without throwing.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // Checked before reading, so an oversized file is never loaded; exactly 262,144 bytes still
  // passes.
  if (error || size > kMaxFileBytes) {
    platform::Log::Error("game service data ", file.string(), ": missing, unreadable or over 256 KiB");
    return std::nullopt;
  }
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  // Catches a file that could not be opened. An empty file gets past this and is rejected by
  // Parse.
  if (!stream) {
    platform::Log::Error("game service data ", file.string(), ": cannot be read");
    return std::nullopt;
  }
  return Parse(text.str(), file.string());
}

}  // namespace gameservice
