#pragma once

#include "platform/android/SimulatedAdMediation.h"
#include "platform/system/SecretText.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The settings file the user named cannot be used; start-up reports it and exits with a non-zero status
// rather than run on other settings than the ones asked for.
class AppSettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where the settings file may be, in the order it is looked for.
struct AppSettingsSearch {
  // Named by the environment (ESCAPE_SETTINGS).
  std::optional<std::filesystem::path> explicit_file;
  // In the user's config folder.
  std::filesystem::path user_file;
  // Shipped with the content.
  std::filesystem::path shipped_file;
  // The preference store when the settings name none.
  std::filesystem::path default_preference_file;

  // ESCAPE_SETTINGS, then <config home>/<application_folder>/app_settings.json, then
  // <content_dir>/settings/app_settings.json; the store defaults to <data home>/<application_folder>.
  static AppSettingsSearch FromEnvironment(const std::filesystem::path& content_dir,
                                           std::string_view application_folder);
};

// Where the game-service requests go when the settings name no host: to a service the app starts on this
// machine, or nowhere (offline play).
enum class GameServiceMode { Embedded, Off };

// The hosts and built-in secrets of the application, read once from a JSON settings file. The secrets are
// SecretText, and log lines about the file name fields, never values. A field that is missing or not a text
// is left empty; a host must be https (the patch storage may also be plain http on this machine).
class AppSettings {
 public:
  // Larger settings files are refused unread.
  static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

  // Reads the first file of the search that exists and parses; a broken or oversized one is reported and the
  // next tried. With none usable every value is empty. Throws AppSettingsError when the file named by the
  // environment is missing, oversized, unreadable or not a JSON object.
  static AppSettings Load(const AppSettingsSearch& search);
  // Nothing (with a log line) when the text is not a JSON object; `origin` names it in log lines.
  static std::optional<AppSettings> Parse(std::string_view json_text, std::string_view origin,
                                          const std::filesystem::path& default_preference_file);

  // Without a trailing "/"; empty when not configured. https, or plain http to this machine.
  const std::string& GameServiceHost() const { return game_service_host_; }
  // "game_service": "embedded" (the default) or "off".
  GameServiceMode GameService() const { return game_service_mode_; }
  // The data file the embedded game service answers from ("game_service_data", an absolute path); empty: the
  // shipped one.
  const std::filesystem::path& GameServiceData() const { return game_service_data_; }
  // These settings with the game service (and the install data, unless an attribution host is set) at a
  // service on this machine.
  AppSettings WithLocalGameService(const std::string& base_url) const;
  const std::string& PatchStorageHost() const { return patch_storage_host_; }
  const std::string& AttributionHost() const { return attribution_host_; }
  // The analytics tracker's receiving server.
  const std::string& TrackerServerUrl() const { return tracker_server_url_; }
  const std::filesystem::path& PreferenceStoreFile() const { return preference_store_file_; }

  const SecretText& PackageKey() const { return package_key_; }
  const SecretText& SigningConstant() const { return signing_constant_; }
  const SecretText& ServiceToken() const { return service_token_; }
  const SecretText& ClientId() const { return client_id_; }
  const SecretText& AttributionDevKey() const { return attribution_dev_key_; }
  // The analytics tracker's project key.
  const SecretText& TrackerAppKey() const { return tracker_app_key_; }
  // The simulated ad service's load delay, fill rate and ad length ("simulated_ads").
  const SimulatedAdSettings& SimulatedAds() const { return simulated_ads_; }

  // The developer's key in the window opens the developer tools ("developer_tools"); off when absent.
  bool DeveloperTools() const { return developer_tools_; }
  // The device reports no network whatever answers ("force_offline"; for tests); off when absent.
  bool ForceOffline() const { return force_offline_; }
  // The country the simulated phone reports, two upper-case letters ("simulated_country_code"); empty: its
  // default.
  const std::string& SimulatedCountryCode() const { return simulated_country_code_; }

  // The file the values came from; empty when none was usable.
  const std::filesystem::path& Source() const { return source_; }

 private:
  std::string game_service_host_;
  GameServiceMode game_service_mode_ = GameServiceMode::Embedded;
  std::filesystem::path game_service_data_;
  std::string patch_storage_host_;
  std::string attribution_host_;
  std::string tracker_server_url_;
  std::filesystem::path preference_store_file_;
  SecretText package_key_;
  SecretText signing_constant_;
  SecretText service_token_;
  SecretText client_id_;
  SecretText attribution_dev_key_;
  SecretText tracker_app_key_;
  SimulatedAdSettings simulated_ads_;
  bool developer_tools_ = false;
  bool force_offline_ = false;
  std::string simulated_country_code_;
  std::filesystem::path source_;
};

}  // namespace platform
