/*
 * Stands in for the Android host by answering calls from its own rules. CallStatic, GetStaticField
 * and Call first add the call to calls_ and then go through Answer, which tries scripted answers,
 * then the known classes, and passes ad operations to AnswerAdProxy. Analytics events end in
 * event_log_ through Record, while consent, attribution and ad results are posted to the
 * dispatcher and arrive in a later delivery. The ad service shares that dispatcher, so its
 * messages join the same queue.
 */
#include "platform/android/SimulatedAndroidSide.h"

#include <array>
#include <string_view>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr std::string_view kAdvertisingProxyClass = "com.game.ads.common.AdvertisingProxy";
constexpr std::string_view kAppsflyerClass = "com.tessan.appsflyer.AppsflyerSDK";
constexpr std::string_view kAppsflyerAdRevenueClass = "com.tessan.sdk.appsflyer.adrevenue.AFAdRevenueSDK";
constexpr std::string_view kFirebaseClass = "com.tessan.sdk.firebase.FirebaseSDK";
constexpr std::string_view kFirebaseAdRevenueClass = "com.tessan.sdk.firebase.FIRAdRevenueSDK";
constexpr std::string_view kThinkingAnalyticsClass = "com.game.thinkingAnalytics.ThinkingAnalyticsSDK";
constexpr std::string_view kFacebookClass = "com.game.facebook.FacebookSDK";
constexpr std::string_view kGameActivityClass = "com.tessan.framework.GameActivity";
constexpr std::string_view kConsentClass = "com.game.ump.GoogleMobileAdsConsentWrapper";

// A class missing from this list gets a warning and null from Answer, unless SetAnswer scripted
// the call.
constexpr std::array<std::string_view, 9> kKnownClasses = {
    kAdvertisingProxyClass, kAppsflyerClass,         kAppsflyerAdRevenueClass,
    kFirebaseClass,         kFirebaseAdRevenueClass, kThinkingAnalyticsClass,
    kFacebookClass,         kGameActivityClass,      kConsentClass};

bool IsKnownClass(const std::string& class_name) {
  for (std::string_view known : kKnownClasses) {
    if (known == class_name) {
      return true;
    }
  }
  return false;
}

// A missing argument and one of another kind both give an empty text, so callers need no check of
// their own.
std::string TextArgument(const std::vector<NativeValue>& arguments, std::size_t index) {
  if (index < arguments.size()) {
    if (const auto* text = std::get_if<std::string>(&arguments[index])) {
      return *text;
    }
  }
  return {};
}

}  // namespace

// The ad service gets the same seed, 1, in every run. Without a log file event_log_ keeps its
// default state.
SimulatedAndroidSide::SimulatedAndroidSide(AndroidMessageDispatcher& dispatcher,
                                           std::optional<std::filesystem::path> event_log_file,
                                           SimulatedAdSettings ad_settings)
    : dispatcher_(dispatcher), ads_(dispatcher, ad_settings, 1) {
  if (event_log_file) {
    event_log_ = AndroidEventLog(*event_log_file);
  }
}

NativeValue SimulatedAndroidSide::CallStatic(const std::string& class_name, const std::string& method,
                                             const std::vector<NativeValue>& arguments) {
  // Logged before it is answered, so calls to unknown classes and scripted calls show up in the
  // record too.
  calls_.push_back({class_name, true, method, arguments});
  return Answer(class_name, method, arguments);
}

NativeValue SimulatedAndroidSide::GetStaticField(const std::string& class_name, const std::string& field) {
  calls_.push_back({class_name, true, field, {}});
  // Decided before Answer is reached, so a scripted answer does not override this field;
  // activity_present_ alone chooses between the instance and null.
  if (class_name == kGameActivityClass && field == "instance") {
    return activity_present_ ? NativeValue(NativeObjectRef{class_name, 1}) : NativeValue();
  }
  // Other fields are looked up as if they were operations without arguments, so SetAnswer can
  // script them by field name.
  return Answer(class_name, field, {});
}

NativeValue SimulatedAndroidSide::Call(const NativeObjectRef& instance, const std::string& method,
                                       const std::vector<NativeValue>& arguments) {
  calls_.push_back({instance.class_name, false, method, arguments});
  // Only the class name decides the answer; the id of the instance plays no part.
  return Answer(instance.class_name, method, arguments);
}

std::variant<NativeJsonObject, std::string> SimulatedAndroidSide::MakeJsonObject(
    const std::string& json_text) {
  // This switch refuses even valid text, so a caller's failure path can be exercised.
  if (json_conversion_fails_) {
    return std::string("org.json.JSONException: conversion refused");
  }
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json_text, nullptr, false);
  // Text such as [1] parses but is an array, so it is refused just like malformed text.
  if (parsed.is_discarded() || !parsed.is_object()) {
    return std::string("org.json.JSONException: not a JSON object");
  }
  return NativeJsonObject{std::move(parsed)};
}

void SimulatedAndroidSide::SetAnswer(const std::string& class_name, const std::string& method,
                                     NativeValue answer) {
  // Scripting the same class and operation again replaces the earlier answer.
  answers_[{class_name, method}] = std::move(answer);
}

std::vector<std::string> SimulatedAndroidSide::CallLines() const {
  std::vector<std::string> lines;
  for (const AndroidCall& call : calls_) {
    // Fetching an instance is left out of the lines, so they list the calls made on it and not the
    // lookups before them.
    if (call.method != "getInstance") {
      lines.push_back(call.Text());
    }
  }
  return lines;
}

NativeValue SimulatedAndroidSide::Answer(const std::string& class_name, const std::string& method,
                                         const std::vector<NativeValue>& arguments) {
  // Scripted answers come first and therefore work for unknown classes too. They also replace the
  // whole effect of the call: a scripted "initialize" starts no service and posts no message.
  if (const auto scripted = answers_.find({class_name, method}); scripted != answers_.end()) {
    return scripted->second;
  }
  if (!IsKnownClass(class_name)) {
    Log::Warning("simulated Android: no class ", class_name);
    return {};
  }
  if (method == "getInstance") {
    // Each known class has one simulated instance, so the id is 1 every time.
    return NativeObjectRef{class_name, 1};
  }
  if (class_name == kGameActivityClass && method == "getCountryZipCode") {
    return country_code_;
  }
  if (class_name == kConsentClass && method == "gatherConsent") {
    // The caller names the receiving object and operation in its first two arguments. The consent
    // answer goes there as a message, and the call itself returns null.
    dispatcher_.Post({TextArgument(arguments, 0), TextArgument(arguments, 1), consent_answer_});
  } else if (class_name == kFirebaseClass) {
    if (method == "initialize") {
      Start(kFirebase);
    } else if (method == "logEvent") {
      // The event name is argument 0 and its parameters are argument 1.
      Record(kFirebase, TextArgument(arguments, 0), arguments, 1);
    }
  } else if (class_name == kFirebaseAdRevenueClass && method == "initialize") {
    Start(kFirebaseAdRevenue);
  } else if (class_name == kThinkingAnalyticsClass) {
    if (method == "initialize") {
      Start(kThinkingData);
    } else if (method == "track") {
      Record(kThinkingData, TextArgument(arguments, 0), arguments, 1);
    } else if (method == "userSet" || method == "userSetOnce" || method == "userAdd") {
      // User property calls carry no event name, so the operation's own name is recorded and the
      // parameters are argument 0.
      Record(kThinkingData, method, arguments, 0);
    }
  } else if (class_name == kFacebookClass) {
    if (method == "initialize") {
      Start(kFacebook);
    } else if (method == "logAppEvent") {
      // The parameters, when given, are the last argument; a plain event has none.
      Record(kFacebook, TextArgument(arguments, 0), arguments,
             arguments.size() > 1 ? arguments.size() - 1 : 1);
    } else if (method == "getUserID") {
      // A text and not null, so a caller that asks for a string through NativeValueAs gets a
      // value.
      return std::string();
    }
  } else if (class_name == kAppsflyerClass) {
    if (method == "initialize") {
      Start(kAppsFlyer);
      // Both messages are queued during the call and delivered in this order, the start before the
      // conversion data.
      dispatcher_.Post({"AppsflyerSDK", "OnStartWithCompletion", std::string("simulated-appsflyer-uid")});
      dispatcher_.Post({"AppsflyerSDK", "OnConversionDataSuccess",
                        std::string(R"({"af_status":"Organic","is_first_launch":true})")});
    } else if (method == "sendEvent") {
      Record(kAppsFlyer, TextArgument(arguments, 0), arguments, 1);
    }
  } else if (class_name == kAppsflyerAdRevenueClass && method == "start") {
    Start(kAppsFlyerAdRevenue);
  } else if (class_name == kAdvertisingProxyClass) {
    return AnswerAdProxy(method, arguments);
  }
  // Operations without a result end here, and so do unknown operations of a known class, which
  // answer null without a warning.
  return {};
}

// Readiness is answered at once as a bool. The other operations return null, and what becomes of a
// shown ad is told by the messages that SimulatedAdMediation posts.
NativeValue SimulatedAndroidSide::AnswerAdProxy(const std::string& method,
                                                const std::vector<NativeValue>& arguments) {
  using Format = SimulatedAdMediation::Format;
  if (method == "initialize") {
    ads_.Initialize();
  } else if (method == "isReadyRewardAd") {
    return ads_.IsReady(Format::Rewarded);
  } else if (method == "isReadyInterstitial") {
    return ads_.IsReady(Format::Interstitial);
  } else if (method == "showRewardAds") {
    ads_.Show(Format::Rewarded, TextArgument(arguments, 0));
  } else if (method == "showInterstitialAds") {
    ads_.Show(Format::Interstitial, TextArgument(arguments, 0));
  } else if (method == "showBanner") {
    ads_.ShowBanner();
  } else if (method == "hideBanner") {
    ads_.HideBanner();
  }
  return {};
}

void SimulatedAndroidSide::Record(const std::string& service, const std::string& event,
                                  const std::vector<NativeValue>& arguments, std::size_t parameters_at) {
  // Stays JSON null when the argument is missing or is not a JSON object, and the event is still
  // written.
  nlohmann::ordered_json parameters = nullptr;
  // A logAppEvent with three arguments passes index 3 - 1 = 2, its last one. With the name alone
  // it passes 1, which is past the end, so no parameters are read.
  if (parameters_at < arguments.size()) {
    if (const auto* object = std::get_if<NativeJsonObject>(&arguments[parameters_at])) {
      parameters = object->value;
    }
  }
  event_log_.Write(service, event, parameters);
}

}  // namespace platform
