#pragma once

#include <functional>
#include <string>

#include "framework/Singleton.h"
#include "playerdata/ResultInfo.h"

namespace escape {

// The player's country: the stored answer of the game service, asked for once per process through the
// repeating requests. A changed answer is stored and asks for a configuration reload.
class UserLabelGetCountry final : public Singleton<UserLabelGetCountry> {
 public:
  static constexpr const char* kRequestKey = "UserLabelGetCountry";
  static constexpr const char* kCountryCodeKey = "CountryCode";

  // The phone's own country code (empty when it has none); empty when unset.
  void SetNativeCountryCode(std::function<std::string()> native_country_code) {
    native_country_code_ = std::move(native_country_code);
  }
  // Called when the answer changes the stored country (the configuration-reload request).
  void SetCountryChangedHook(std::function<void()> on_changed) { on_changed_ = std::move(on_changed); }

  void RequestCountry();
  bool IsRequesting() const { return is_requesting_; }

  // Lower case; empty until read from the store or answered.
  static std::string CountryCode();
  // CountryCode, else the native country code.
  static std::string GetCountryCode();
  static std::string GetUserNationUrl();

 private:
  friend class Singleton<UserLabelGetCountry>;
  UserLabelGetCountry() = default;

  void OnNation(const ResultInfo& result);

  std::string country_code_;
  bool is_requesting_ = false;
  std::function<std::string()> native_country_code_;
  std::function<void()> on_changed_;
};

}  // namespace escape
