#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/android/AndroidCall.h"
#include "platform/android/AndroidEventLog.h"
#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/IAndroidSide.h"
#include "platform/android/SimulatedAdMediation.h"

namespace platform {

// The Android host on the desktop. It answers as the real services do: every service class hands out its
// instance, the game activity gives the country code, the consent prompt answers its caller by message (the
// answer "yes" by default), attribution answers organic, and the analytics, attribution and social services
// start when initialised. Every event sent to a service is appended to the event log. Tests script answers
// and read the call log; the call log stays in memory (it holds what the game passed, keys included) and is
// never written out.
class SimulatedAndroidSide final : public IAndroidSide {
 public:
  // The event log's place in an application's data folder.
  static std::filesystem::path EventLogFileIn(const std::filesystem::path& data_folder) {
    return data_folder / "logs" / "android_events.jsonl";
  }

  // Messages go to `dispatcher`, which must outlive this side; events go to `event_log_file` when given.
  explicit SimulatedAndroidSide(AndroidMessageDispatcher& dispatcher,
                                std::optional<std::filesystem::path> event_log_file = std::nullopt,
                                SimulatedAdSettings ad_settings = {});

  NativeValue CallStatic(const std::string& class_name, const std::string& method,
                         const std::vector<NativeValue>& arguments) override;
  NativeValue GetStaticField(const std::string& class_name, const std::string& field) override;
  NativeValue Call(const NativeObjectRef& instance, const std::string& method,
                   const std::vector<NativeValue>& arguments) override;
  std::variant<NativeJsonObject, std::string> MakeJsonObject(const std::string& json_text) override;

  // Scripting. `class_name` is the full name; a scripted answer replaces the built-in one.
  void SetAnswer(const std::string& class_name, const std::string& method, NativeValue answer);
  void SetActivityPresent(bool present) { activity_present_ = present; }
  void SetCountryCode(std::string code) { country_code_ = std::move(code); }
  void SetConsentAnswer(std::string answer) { consent_answer_ = std::move(answer); }
  void SetJsonConversionFails(bool fails) { json_conversion_fails_ = fails; }

  const std::vector<AndroidCall>& Calls() const { return calls_; }
  // The calls as text lines (AndroidCall::Text), leaving out the instance look-ups "getInstance".
  std::vector<std::string> CallLines() const;
  void ClearCalls() { calls_.clear(); }
  // The services initialised so far, by the name they have in the event log.
  const std::set<std::string>& StartedServices() const { return started_services_; }
  // The ad mediation service behind the ad proxy; the owner adds it to the engine's Input phase.
  SimulatedAdMediation& Ads() { return ads_; }

  // The services' names in the event log.
  static constexpr const char* kFirebase = "Firebase";
  static constexpr const char* kFirebaseAdRevenue = "FirebaseAdRevenue";
  static constexpr const char* kThinkingData = "ThinkingData";
  static constexpr const char* kAppsFlyer = "AppsFlyer";
  static constexpr const char* kAppsFlyerAdRevenue = "AppsFlyerAdRevenue";
  static constexpr const char* kFacebook = "Facebook";

 private:
  NativeValue Answer(const std::string& class_name, const std::string& method,
                     const std::vector<NativeValue>& arguments);
  // The JSON object at `parameters_at` goes out as the parameters; anything else, or none, as null.
  void Record(const std::string& service, const std::string& event, const std::vector<NativeValue>& arguments,
              std::size_t parameters_at);
  void Start(const std::string& service) { started_services_.insert(service); }
  NativeValue AnswerAdProxy(const std::string& method, const std::vector<NativeValue>& arguments);

  AndroidMessageDispatcher& dispatcher_;
  AndroidEventLog event_log_;
  SimulatedAdMediation ads_;
  std::vector<AndroidCall> calls_;
  std::map<std::pair<std::string, std::string>, NativeValue> answers_;
  std::set<std::string> started_services_;
  bool activity_present_ = true;
  bool json_conversion_fails_ = false;
  std::string country_code_ = "US";
  std::string consent_answer_ = "yes";
};

}  // namespace platform
