/*
 * Finds the player's country by asking the game service and keeps the answer in the preferences.
 * RequestCountry loads the stored code and posts a repeating request; OnNation takes a usable
 * answer, stores it when it differs and notifies the listener. Readers get the cached code, so
 * they do not wait for the network.
 */
#include "playerdata/UserLabelGetCountry.h"

#include <algorithm>
#include <cctype>

#include "framework/PrefsStorageManager.h"
#include "framework/TimeTool.h"
#include "platform/core/Log.h"
#include "platform/system/BlankText.h"
#include "playerdata/GameServiceConnection.h"
#include "playerdata/NationInfo.h"
#include "playerdata/ParsingServerData.h"
#include "playerdata/RepeatRequestsManager.h"

namespace escape {
namespace {

constexpr int kUnlimitedAttempts = -1;
constexpr float kInterval = 10.0f;
constexpr float kCustomTimeout = 5.0f;

}  // namespace

void UserLabelGetCountry::RequestCountry() {
  if (is_requesting_) {
    return;
  }
  // Loaded before the request goes out, so readers have the last known country meanwhile and
  // OnNation has a value to compare with.
  country_code_ = PrefsStorageManager::GetString(kCountryCodeKey, "");
  is_requesting_ = true;
  const auto http = RepeatRequestsManager::Instance().Create(
      kRequestKey, platform::HttpMethod::Post, GetUserNationUrl(),
      [](const ResultInfo& result) {
        // The singleton may be gone when a result arrives, so it is looked up again instead of
        // being captured.
        if (HasInstance()) {
          Instance().OnNation(result);
        }
      },
      kUnlimitedAttempts, true, true, kInterval);
  if (!http) {
    is_requesting_ = false;
    return;
  }
  // The service reads the device's local wall-clock seconds here, not UTC.
  http->AddCustomTimeout(kCustomTimeout)
      .AddHeader("Content-Type", "application/json")
      .AddHeader("timestamp", std::to_string(TimeTool::DateTimeToTimeStamp(TimeTool::Now())));
  http->Send();
}

void UserLabelGetCountry::OnNation(const ResultInfo& result) {
  const ServerDataRoot<NationInfo> root = ParsingServerData::ParsingData<NationInfo>(result);
  // A blank nation is no answer: it must not wipe the stored country.
  if (root.Code != 1 || !root.Data || !root.Data->Nation || platform::IsBlank(*root.Data->Nation)) {
    return;
  }
  is_requesting_ = false;
  std::string nation = *root.Data->Nation;
  // The code is kept in lower case, so "DE" and "de" count as the same country and cause no change
  // notice.
  std::transform(nation.begin(), nation.end(), nation.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (nation != country_code_) {
    platform::Log::Info("Change CountryCode:", nation);
    // The preference and the cached code are both updated before the listener runs, so it reads
    // the new country.
    PrefsStorageManager::SetString(kCountryCodeKey, nation);
    country_code_ = nation;
    if (on_changed_) {
      on_changed_();
    }
  }
  platform::Log::Info("nation:", nation);
}

// The cached code alone, which may be empty; GetCountryCode is the one that falls back.
std::string UserLabelGetCountry::CountryCode() {
  return Instance().country_code_;
}

std::string UserLabelGetCountry::GetCountryCode() {
  const UserLabelGetCountry& self = Instance();
  if (!self.country_code_.empty()) {
    return self.country_code_;
  }
  // Used only while no code is cached; without a native source the result is empty.
  return self.native_country_code_ ? self.native_country_code_() : std::string();
}

std::string UserLabelGetCountry::GetUserNationUrl() {
  return GameServiceConnection::Url("/utils/api/v1/getUserNation");
}

}  // namespace escape
