/*
 * Turns a JSON settings file into an AppSettings. FromEnvironment only works out the paths; Load
 * picks the file, ReadSettingsFile fetches its text within the size limit, and Parse reads it
 * field by field through the helpers. A bad field does not fail the file: its helper logs it and
 * gives an empty or default value, while text that is not a JSON object fails as a whole. A file
 * named by the environment has no fallback, whereas the user's and the shipped file are tried in
 * turn.
 */
#include "platform/system/AppSettings.h"

#include "platform/core/Log.h"
#include "platform/http/LoopbackUrl.h"
#include "platform/system/UserFolders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

constexpr std::string_view kFileName = "app_settings.json";

// A text field; anything else is reported by name only, since the value may be a secret.
std::string TextField(const nlohmann::json& document, const char* field, std::string_view origin) {
  // A missing and a wrongly typed field both come back empty, so the result alone does not tell
  // them apart; Parse looks at the document again where that matters.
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

// A number of the "simulated_ads" object within [min, max]; anything else keeps the default, with a warning.
void AdNumberField(const nlohmann::json& ads, const char* field, double min, double max,
                   std::string_view origin, double& into) {
  // `into` arrives holding the default and is written only at the end, once the checks have
  // passed. The type test must come first, since get<double> throws on a text.
  const auto found = ads.find(field);
  if (found == ads.end()) {
    return;
  }
  if (!found->is_number() || !std::isfinite(found->get<double>()) || found->get<double>() < min ||
      found->get<double>() > max) {
    Log::Warning("settings ", origin, ": field \"simulated_ads.", field, "\" is not a number from ", min,
                 " to ", max, "; using ", into);
    return;
  }
  into = found->get<double>();
}

SimulatedAdSettings SimulatedAdsField(const nlohmann::json& document, std::string_view origin) {
  SimulatedAdSettings ads;
  const auto found = document.find("simulated_ads");
  if (found == document.end()) {
    return ads;
  }
  if (!found->is_object()) {
    Log::Warning("settings ", origin, ": field \"simulated_ads\" is not an object; using the defaults");
    return ads;
  }
  // Each field stands alone: a load_seconds of 5000 is over the limit and keeps its default, while
  // a fill_rate of 0.5 beside it is still taken.
  AdNumberField(*found, "load_seconds", 0.0, 3600.0, origin, ads.load_seconds);
  AdNumberField(*found, "fill_rate", 0.0, 1.0, origin, ads.fill_rate);
  AdNumberField(*found, "show_seconds", 0.0, 3600.0, origin, ads.show_seconds);
  return ads;
}

// `allow_loopback_http`: plain http is taken for a server on this machine (a developer's patch server).
std::string HostField(const nlohmann::json& document, const char* field, std::string_view origin,
                      bool allow_loopback_http = false) {
  std::string host = TextField(document, field, origin);
  if (!host.empty() && !host.starts_with("https://") && !(allow_loopback_http && IsLoopbackHttpUrl(host))) {
    Log::Warning("settings ", origin, ": field \"", field, "\" is not an https address; left empty");
    return {};
  }
  // Every trailing slash goes, so a path that starts with one can be appended.
  while (host.ends_with('/')) {
    host.pop_back();
  }
  return host;
}

// The text of a settings file, or why it cannot be used.
struct SettingsText {
  // Empty text without an error is possible: an empty file is read here and refused by Parse.
  std::string text;
  std::string error;
  // Told apart from the other errors so that Load can pass over an absent user file quietly.
  bool missing = false;
};

SettingsText ReadSettingsFile(const std::filesystem::path& file) {
  std::error_code error;
  // A folder or other non-regular file counts as missing too. The error_code forms keep a file
  // system failure from throwing.
  if (!std::filesystem::is_regular_file(file, error)) {
    return {.text = {}, .error = "is missing or not a regular file", .missing = true};
  }
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > AppSettings::kMaxFileBytes) {
    return {.text = {}, .error = "is larger than 1 MiB; refused"};
  }
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    return {.text = {}, .error = "cannot be read"};
  }
  // Read no more than the limit allows, in case the file grew after its size was taken.
  std::string text(AppSettings::kMaxFileBytes + 1, '\0');
  // The buffer holds one byte over the limit: 1,048,576 bytes read are accepted, 1,048,577 show
  // that the file is too large. A shorter file ends the read early, and gcount gives its true
  // length.
  stream.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(stream.gcount()));
  if (text.size() > AppSettings::kMaxFileBytes) {
    return {.text = {}, .error = "is larger than 1 MiB; refused"};
  }
  return {.text = std::move(text), .error = {}};
}

}  // namespace

AppSettingsSearch AppSettingsSearch::FromEnvironment(const std::filesystem::path& content_dir,
                                                     std::string_view application_folder) {
  AppSettingsSearch search;
  const char* explicit_file = std::getenv("ESCAPE_SETTINGS");
  // A variable set to nothing counts as not set.
  if (explicit_file != nullptr && explicit_file[0] != '\0') {
    search.explicit_file = std::filesystem::path(explicit_file);
  }
  search.user_file = UserFolders::ConfigHome() / application_folder / kFileName;
  search.shipped_file = content_dir / "settings" / kFileName;
  search.default_preference_file = UserFolders::DataHome() / application_folder / "preferences.db";
  return search;
}

namespace {

// Only a literal true turns a switch on.
bool SwitchField(const nlohmann::json& document, std::string_view name, std::string_view origin) {
  const auto found = document.find(std::string(name));
  if (found == document.end()) {
    return false;
  }
  // A text "true" or a number 1 is not a boolean, so it warns and stays off.
  if (!found->is_boolean()) {
    Log::Warning("settings ", origin, ": field \"", name, "\" is not true or false; leaving it off");
    return false;
  }
  return found->get<bool>();
}

GameServiceMode GameServiceModeField(const nlohmann::json& document, std::string_view origin) {
  // The match is exact: "Off" warns and embeds the service, as a number does. An absent field and
  // "embedded" give the same mode silently.
  const auto found = document.find("game_service");
  if (found == document.end()) {
    return GameServiceMode::Embedded;
  }
  if (found->is_string() && found->get<std::string>() == "off") {
    return GameServiceMode::Off;
  }
  if (!found->is_string() || found->get<std::string>() != "embedded") {
    Log::Warning("settings ", origin,
                 ": field \"game_service\" is not \"embedded\" or \"off\"; embedding it");
  }
  return GameServiceMode::Embedded;
}

// An absolute path, or empty (the caller's default) with a warning for a relative one.
std::filesystem::path AbsolutePathField(const nlohmann::json& document, const char* name,
                                        std::string_view origin) {
  std::filesystem::path path = TextField(document, name, origin);
  // An empty path needs no warning here: TextField has already logged a missing or mistyped field.
  if (!path.empty() && !path.is_absolute()) {
    Log::Warning("settings ", origin, ": field \"", name, "\" is not an absolute path; using the default");
    path.clear();
  }
  return path;
}

// Two ASCII letters, in upper case; anything else keeps the simulated phone's default.
std::string CountryField(const nlohmann::json& document, std::string_view origin) {
  std::string code = TextField(document, "simulated_country_code", origin);
  if (code.empty()) {
    return {};
  }
  // Compared by range rather than with isalpha, so the locale has no say. The size counts bytes:
  // one accented letter can be two bytes in UTF-8, but neither is in range.
  const bool letters = code.size() == 2 && std::ranges::all_of(code, [](char c) {
                         return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                       });
  if (!letters) {
    Log::Warning("settings ", origin, ": field \"simulated_country_code\" is not two letters; ignored");
    return {};
  }
  // Only letters are left, so anything from 'a' up is lower case: 'd' is 100, and 100 - 32 = 68 is
  // 'D'.
  std::ranges::transform(code, code.begin(), [](char c) { return c >= 'a' ? static_cast<char>(c - 32) : c; });
  return code;
}

}  // namespace

// Works on a copy; these settings stay as they are. The address is taken as given, without
// HostField's checks or trimming, so the caller must pass it without a trailing slash.
AppSettings AppSettings::WithLocalGameService(const std::string& base_url) const {
  AppSettings local = *this;
  local.game_service_host_ = base_url;
  if (local.attribution_host_.empty()) {
    local.attribution_host_ = base_url;
  }
  return local;
}

std::optional<AppSettings> AppSettings::Parse(std::string_view json_text, std::string_view origin,
                                              const std::filesystem::path& default_preference_file) {
  const auto document = nlohmann::json::parse(json_text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    Log::Error("settings ", origin, ": not a JSON object");
    return std::nullopt;
  }
  AppSettings settings;
  settings.game_service_host_ = HostField(document, "game_service_host", origin, true);
  settings.game_service_mode_ = GameServiceModeField(document, origin);
  settings.patch_storage_host_ = HostField(document, "patch_storage_host", origin, true);
  settings.attribution_host_ = HostField(document, "attribution_host", origin);
  // HostField gives empty both for an absent host and for a refused one. Looking at the document
  // again separates them: an absent or empty field takes the game service's host, a refused or
  // mistyped one stays empty. The copied host may be plain http on this machine, which the field
  // itself may not.
  const auto attribution = document.find("attribution_host");
  if (attribution == document.end() || *attribution == "") {
    // The game service answers the install data too, as the embedded one does.
    settings.attribution_host_ = settings.game_service_host_;
  }
  settings.tracker_server_url_ = HostField(document, "tracker_server_url", origin);
  settings.game_service_data_ = AbsolutePathField(document, "game_service_data", origin);
  settings.preference_store_file_ = AbsolutePathField(document, "preference_store_file", origin);
  if (settings.preference_store_file_.empty()) {
    settings.preference_store_file_ = default_preference_file;
  }
  settings.package_key_ = SecretText(TextField(document, "package_key", origin));
  settings.signing_constant_ = SecretText(TextField(document, "signing_constant", origin));
  settings.service_token_ = SecretText(TextField(document, "service_token", origin));
  settings.client_id_ = SecretText(TextField(document, "client_id", origin));
  settings.attribution_dev_key_ = SecretText(TextField(document, "attribution_dev_key", origin));
  settings.tracker_app_key_ = SecretText(TextField(document, "tracker_app_key", origin));
  settings.simulated_ads_ = SimulatedAdsField(document, origin);
  settings.developer_tools_ = SwitchField(document, "developer_tools", origin);
  settings.force_offline_ = SwitchField(document, "force_offline", origin);
  settings.simulated_country_code_ = CountryField(document, origin);
  return settings;
}

AppSettings AppSettings::Load(const AppSettingsSearch& search) {
  if (search.explicit_file) {
    const std::filesystem::path& file = *search.explicit_file;
    const SettingsText read = ReadSettingsFile(file);
    // Both failures below finish this sentence, so the reasons in SettingsText must read on from
    // it.
    const std::string named = "settings: " + file.string() + ", named by ESCAPE_SETTINGS, ";
    if (!read.error.empty()) {
      throw AppSettingsError(named + read.error);
    }
    auto settings = Parse(read.text, file.string(), search.default_preference_file);
    if (!settings) {
      throw AppSettingsError(named + "is not a JSON object");
    }
    settings->source_ = file;
    Log::Info("settings: read ", file.string());
    return *settings;
  }
  struct Candidate {
    std::filesystem::path file;
    // The user's config file is optional; a shipped one that is missing is worth a line.
    bool expected;
  };
  const Candidate candidates[] = {{search.user_file, false}, {search.shipped_file, true}};
  for (const auto& [file, expected] : candidates) {
    const SettingsText read = ReadSettingsFile(file);
    if (read.missing) {
      if (expected) {
        Log::Warning("settings: ", file.string(), " not found");
      }
      continue;
    }
    if (!read.error.empty()) {
      Log::Error("settings: ", file.string(), " ", read.error);
      continue;
    }
    // Parse has logged the reason when it returns nothing, so the loop just goes on.
    if (auto settings = Parse(read.text, file.string(), search.default_preference_file)) {
      settings->source_ = file;
      Log::Info("settings: read ", file.string());
      return *settings;
    }
  }
  Log::Error("settings: no usable settings file; hosts and keys are empty");
  // The members keep their initial values, so the game service mode is still Embedded here. The
  // preference file is set by hand because Parse, which otherwise applies the default, gave no
  // result.
  AppSettings empty;
  empty.preference_store_file_ = search.default_preference_file;
  return empty;
}

}  // namespace platform
