/*
 * Turns parameter maps into Java JSON objects for the service bridges, fetches the country code
 * and relays consent answers. Callbacks stay stored after an answer, so a further message calls
 * them again until a new check replaces them.
 */
#include "adsanalytics/bridge/SDKUtils.h"

#include <utility>
#include <variant>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {

SDKUtils::SDKUtils(platform::IAndroidSide& side, platform::AndroidMessageDispatcher& dispatcher,
                   platform::Engine& engine)
    : side_(side), consent_class_(side, kConsentClass) {
  // Java addresses its answers by these object and method names. Lines from OnLogFromSDK are
  // accepted and dropped.
  object_ = platform::AndroidMessageObject::Create(
      engine, dispatcher, kObjectName,
      {{"OnUmpResult", platform::AndroidPayload::Text,
        [this](const std::string& text) { OnUmpResult(text); }},
       {"OnAttResult", platform::AndroidPayload::Text,
        [this](const std::string& text) { OnAttResult(text); }},
       {"OnLogFromSDK", platform::AndroidPayload::Text, [](const std::string&) {}}});
}

SDKUtils::~SDKUtils() {
  if (platform::AndroidMessageObject* object = object_.Get()) {
    object->GetGameObject().Destroy();
  }
}

platform::NativeValue SDKUtils::ConvertDictionaryToJsonObject(platform::IAndroidSide& side,
                                                              const TrackParams* map) {
  if (map == nullptr) {
    return {};
  }
  // The text is compact and keeps non-ASCII characters; the replace handler swaps invalid UTF-8
  // for a substitute character, where the default would throw.
  auto converted =
      side.MakeJsonObject(map->ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (auto* error = std::get_if<std::string>(&converted)) {
    platform::Log::Error("ThinkingAnalytics: unexpected exception: ", *error);
    return {};
  }
  return std::get<platform::NativeJsonObject>(std::move(converted));
}

std::string SDKUtils::GetCountryCode() {
  // The outer optional says whether the activity was asked for, the inner one whether it was
  // found, so a missing activity is remembered too.
  if (!game_activity_) {
    game_activity_ = platform::AndroidJavaClass(side_, kActivityClass).GetStaticObject("instance");
  }
  if (!*game_activity_) {
    return {};
  }
  return (*game_activity_)->Call<std::string>("getCountryZipCode").value_or(std::string());
}

void SDKUtils::CheckUmp(std::function<void(bool)> on_result) {
  on_ump_result_ = std::move(on_result);
  // The two names tell the Java side where to send its answer.
  consent_class_.CallStatic("gatherConsent", std::string(kObjectName), std::string("OnUmpResult"));
}

void SDKUtils::ResetUmp() {
  consent_class_.CallStatic("reset");
}

void SDKUtils::CheckAtt(std::function<void(const std::string&)> on_result) {
  on_att_result_ = std::move(on_result);
  if (on_att_result_) {
    on_att_result_("true");
  }
}

void SDKUtils::OnUmpResult(const std::string& text) {
  if (on_ump_result_) {
    // Only the exact text "yes" counts as consent; an empty text gives false.
    on_ump_result_(text == "yes");
  }
}

void SDKUtils::OnAttResult(const std::string& text) {
  if (on_att_result_) {
    on_att_result_(text);
  }
}

}  // namespace escape
