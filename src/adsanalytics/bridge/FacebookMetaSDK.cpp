/*
 * Sends events and account requests to the Java class and hands its answers back to the callers.
 * Each request stores its callback in a slot of its own and then calls Java; the answer arrives
 * later as a message, which empties the slot and calls the callback. The slots hold one callback
 * each, so requests of one kind don't queue. Without initialization there is no message object to
 * receive the answers.
 */
#include "adsanalytics/bridge/FacebookMetaSDK.h"

#include <nlohmann/json.hpp>

#include "adsanalytics/bridge/SDKUtils.h"
#include "platform/core/GameObject.h"

namespace escape {
namespace {

// The dispatcher has checked that the text is a JSON object; a member that is not a text reads as empty.
std::string TextMember(const nlohmann::json& object, const char* key) {
  // On a value that is not an object, find returns end(), so a failed parse also reads as empty.
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Calls the stored callback once: it is cleared first, so an answer it triggers may store a new one.
template <typename Callback, typename Answer>
void AnswerOnce(Callback& stored, const Answer& answer) {
  // A moved-from std::function has an unspecified state, so the slot is set to null explicitly; a
  // repeated message then finds nothing to call.
  Callback callback = std::move(stored);
  stored = nullptr;
  if (callback) {
    callback(answer);
  }
}

}  // namespace

FacebookMetaSDK::~FacebookMetaSDK() {
  // The message handlers point to this bridge, so their object goes with it.
  if (platform::AndroidMessageObject* object = object_.Get()) {
    object->GetGameObject().Destroy();
  }
}

void FacebookMetaSDK::initialization() {
  if (!object_.IsAlive()) {
    using platform::AndroidPayload;
    // Made before the initialize call, so that messages have a receiver from the start. If the
    // object was destroyed elsewhere, the next call makes a new one.
    object_ = platform::AndroidMessageObject::Create(
        engine_, dispatcher_, kObjectName,
        {{"OnCompleteLogin", AndroidPayload::Text,
          [this](const std::string& text) { OnCompleteLogin(text); }},
         {"OnGetUserInfo", AndroidPayload::JsonObject,
          [this](const std::string& text) { OnGetUserInfo(text); }},
         {"OnGetFriends", AndroidPayload::JsonObject,
          [this](const std::string& text) { OnGetFriends(text); }},
         {"OnShare", AndroidPayload::Text, [this](const std::string& text) { OnShare(text); }}});
  }
  class_.Call("initialize");
}

platform::NativeValue FacebookMetaSDK::JsonObjectOf(const TrackParams* params) const {
  return SDKUtils::ConvertDictionaryToJsonObject(class_.Side(), params);
}

void FacebookMetaSDK::TrackEvent(const std::string& name, const TrackParams* params) {
  class_.Call("logAppEvent", name, JsonObjectOf(params));
}

void FacebookMetaSDK::TrackEvent(const std::string& name, double value_to_sum, const TrackParams* params) {
  class_.Call("logAppEvent", name, value_to_sum, JsonObjectOf(params));
}

void FacebookMetaSDK::Login(std::function<void(const std::string&)> on_login) {
  // A second Login before the answer replaces the first callback, which is then not called.
  on_login_ = std::move(on_login);
  class_.Call("login");
}

void FacebookMetaSDK::getUserInfo(std::function<void(const FacebookUserInfo&)> on_user_info) {
  on_get_user_info_ = std::move(on_user_info);
  class_.Call("getUserInfo");
}

std::string FacebookMetaSDK::GetUserID() {
  // A call that yields no value reads as an empty id.
  return class_.Call<std::string>("getUserID").value_or(std::string());
}

void FacebookMetaSDK::GetFriends(std::function<void(const FacebookFriendsInfo&)> on_friends) {
  on_get_friends_ = std::move(on_friends);
  class_.Call("getFriends");
}

void FacebookMetaSDK::ShareLink(const std::string& link, const std::string& quote,
                                std::function<void(const std::string&)> on_share) {
  on_share_ = std::move(on_share);
  class_.Call("shareLink", link, quote);
}

void FacebookMetaSDK::OnCompleteLogin(const std::string& text) {
  AnswerOnce(on_login_, text);
}

void FacebookMetaSDK::OnGetUserInfo(const std::string& text) {
  // With exceptions turned off, bad text gives a discarded value, and the callback still hears an
  // answer with both fields empty.
  const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
  AnswerOnce(on_get_user_info_, FacebookUserInfo{TextMember(object, "Name"), TextMember(object, "Status")});
}

void FacebookMetaSDK::OnGetFriends(const std::string& text) {
  const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
  // Data is taken only as a text: a JSON array in that member would read as empty.
  AnswerOnce(on_get_friends_, FacebookFriendsInfo{TextMember(object, "Data"), TextMember(object, "Status")});
}

void FacebookMetaSDK::OnShare(const std::string& text) {
  AnswerOnce(on_share_, text);
}

}  // namespace escape
