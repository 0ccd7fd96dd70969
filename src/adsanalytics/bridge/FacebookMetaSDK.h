#pragma once

#include <functional>
#include <optional>
#include <string>

#include "adsanalytics/bridge/AndroidServiceClass.h"
#include "adsanalytics/track/TrackParams.h"
#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/AndroidMessageObject.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class Engine;
}

namespace escape {

// The social profile answer.
struct FacebookUserInfo {
  std::string Name;
  std::string Status;
};

// The friends answer.
struct FacebookFriendsInfo {
  std::string Data;
  std::string Status;
};

// Events to the social service, and its login, profile, friends and sharing calls (unused by the game), each
// answered once by a message to the object "FacebookMetaSDK" that initialization makes. The dispatcher and
// the engine must outlive it.
class FacebookMetaSDK {
 public:
  static constexpr const char* kClassName = "com.game.facebook.FacebookSDK";
  static constexpr const char* kObjectName = "FacebookMetaSDK";

  FacebookMetaSDK(platform::IAndroidSide& side, platform::AndroidMessageDispatcher& dispatcher,
                  platform::Engine& engine)
      : class_(side, kClassName), dispatcher_(dispatcher), engine_(engine) {}
  ~FacebookMetaSDK();
  FacebookMetaSDK(const FacebookMetaSDK&) = delete;
  FacebookMetaSDK& operator=(const FacebookMetaSDK&) = delete;

  // The message object (once), then initialize.
  void initialization();
  // A plain event: the one-argument logAppEvent.
  void TrackEvent(const std::string& name) { class_.Call("logAppEvent", name); }
  void TrackEvent(const std::string& name, const TrackParams* params);
  void TrackEvent(const std::string& name, double value_to_sum, const TrackParams* params);

  void Login(std::function<void(const std::string&)> on_login);
  void getUserInfo(std::function<void(const FacebookUserInfo&)> on_user_info);
  std::string GetUserID();
  void AutoLogin() { class_.Call("autoLogin"); }
  void Logout() { class_.Call("logout"); }
  void GetFriends(std::function<void(const FacebookFriendsInfo&)> on_friends);
  void ShareLink(const std::string& link, const std::string& quote,
                 std::function<void(const std::string&)> on_share);

  // Messages; each answers the stored callback once.
  void OnCompleteLogin(const std::string& text);
  void OnGetUserInfo(const std::string& text);
  void OnGetFriends(const std::string& text);
  void OnShare(const std::string& text);

 private:
  platform::NativeValue JsonObjectOf(const TrackParams* params) const;

  AndroidServiceClass class_;
  platform::AndroidMessageDispatcher& dispatcher_;
  platform::Engine& engine_;
  platform::WeakHandle<platform::AndroidMessageObject> object_;
  std::function<void(const std::string&)> on_login_;
  std::function<void(const FacebookUserInfo&)> on_get_user_info_;
  std::function<void(const FacebookFriendsInfo&)> on_get_friends_;
  std::function<void(const std::string&)> on_share_;
};

}  // namespace escape
