#include "platform/system/AppSettings.h"

#include "platform/core/Log.h"
#include "platform/system/UserFolders.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kFileName = "app_settings.json";

// A text field; anything else is reported by name only, since the value may be a secret.
std::string TextField(const nlohmann::json& document, const char* field, std::string_view origin) {
  const auto found = document.find(field);
  if (found == document.end()) {
    Log::Info("settings ", origin, ": field \"", field, "\" is missing; left empty");
    return {};
  }
  if (!found->is_string()) {
    Log::Warning("settings ", origin, ": field \"", field, "\" is not a text; left empty");
    return {};
  }
  return found->get<std::string>();
}

std::string HostField(const nlohmann::json& document, const char* field, std::string_view origin) {
  std::string host = TextField(document, field, origin);
  if (!host.empty() && !host.starts_with("https://")) {
    Log::Warning("settings ", origin, ": field \"", field, "\" is not an https address; left empty");
    return {};
  }
  while (host.ends_with('/')) {
    host.pop_back();
  }
  return host;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    return std::nullopt;
  }
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

}  // namespace

AppSettingsSearch AppSettingsSearch::FromEnvironment(const std::filesystem::path& content_dir,
                                                     std::string_view application_folder) {
  AppSettingsSearch search;
  const char* explicit_file = std::getenv("ESCAPE_SETTINGS");
  if (explicit_file != nullptr && explicit_file[0] != '\0') {
    search.explicit_file = std::filesystem::path(explicit_file);
  }
  search.user_file = UserFolders::ConfigHome() / application_folder / kFileName;
  search.shipped_file = content_dir / "settings" / kFileName;
  search.default_preference_file = UserFolders::DataHome() / application_folder / "preferences.db";
  return search;
}

std::optional<AppSettings> AppSettings::Parse(std::string_view json_text, std::string_view origin,
                                              const std::filesystem::path& default_preference_file) {
  const auto document = nlohmann::json::parse(json_text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    Log::Error("settings ", origin, ": not a JSON object");
    return std::nullopt;
  }
  AppSettings settings;
  settings.game_service_host_ = HostField(document, "game_service_host", origin);
  settings.patch_storage_host_ = HostField(document, "patch_storage_host", origin);
  settings.attribution_host_ = HostField(document, "attribution_host", origin);
  settings.tracker_server_url_ = HostField(document, "tracker_server_url", origin);
  settings.preference_store_file_ = TextField(document, "preference_store_file", origin);
  if (!settings.preference_store_file_.empty() && !settings.preference_store_file_.is_absolute()) {
    Log::Warning("settings ", origin,
                 ": field \"preference_store_file\" is not an absolute path; using the default");
    settings.preference_store_file_.clear();
  }
  if (settings.preference_store_file_.empty()) {
    settings.preference_store_file_ = default_preference_file;
  }
  settings.package_key_ = SecretText(TextField(document, "package_key", origin));
  settings.signing_constant_ = SecretText(TextField(document, "signing_constant", origin));
  settings.service_token_ = SecretText(TextField(document, "service_token", origin));
  settings.client_id_ = SecretText(TextField(document, "client_id", origin));
  settings.attribution_dev_key_ = SecretText(TextField(document, "attribution_dev_key", origin));
  settings.tracker_app_key_ = SecretText(TextField(document, "tracker_app_key", origin));
  return settings;
}

AppSettings AppSettings::Load(const AppSettingsSearch& search) {
  struct Candidate {
    std::filesystem::path file;
    // The user's config file is optional; a named or shipped one that is missing is worth a line.
    bool expected;
  };
  std::vector<Candidate> candidates;
  if (search.explicit_file) {
    candidates.push_back({*search.explicit_file, true});
  }
  candidates.push_back({search.user_file, false});
  candidates.push_back({search.shipped_file, true});
  for (const auto& [file, expected] : candidates) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
      if (expected) {
        Log::Warning("settings: ", file.string(), " not found");
      }
      continue;
    }
    const auto text = ReadWholeFile(file);
    if (!text) {
      Log::Error("settings: cannot read ", file.string());
      continue;
    }
    if (auto settings = Parse(*text, file.string(), search.default_preference_file)) {
      settings->source_ = file;
      Log::Info("settings: read ", file.string());
      return *settings;
    }
  }
  Log::Error("settings: no usable settings file; hosts and keys are empty");
  AppSettings empty;
  empty.preference_store_file_ = search.default_preference_file;
  return empty;
}

}  // namespace platform
