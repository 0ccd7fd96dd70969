/*
 * Carries ad requests to the Java proxy and brings its answers back as named messages on one game
 * object. initialization creates that object and then starts the proxy with the JSON that InitJson
 * builds from the segment last given to SetSegment. A show keeps its callback in the slot of its
 * format; the matching close message goes through Close, which empties the slot and hands the
 * caller a plain status text. Loaded and impression texts are passed on unparsed to the listener
 * lists.
 */
#include "adsanalytics/ads/AdvertisingInterfaceSDK.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

// The Status of a close answer, or nothing when the text is not a close answer.
std::optional<std::string> StatusOf(const std::string& text) {
  // With exceptions off, broken text comes back as a discarded value and fails the object test
  // below.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_object()) {
    return std::nullopt;
  }
  const auto status = parsed.find("Status");
  if (status == parsed.end() || !status->is_string()) {
    return std::nullopt;
  }
  return status->get<std::string>();
}

}  // namespace

// The message handlers hold this pointer and references to the listener lists, so the object that
// receives messages must go too. The handle is weak and yields null if the object has already been
// destroyed.
AdvertisingInterfaceSDK::~AdvertisingInterfaceSDK() {
  if (platform::AndroidMessageObject* object = object_.Get()) {
    object->GetGameObject().Destroy();
  }
}

// The values are read only when InitJson runs, so a segment set after initialization does not
// reach the proxy through it.
void AdvertisingInterfaceSDK::SetSegment(int play_days, bool is_pay) {
  play_days_ = play_days;
  is_pay_ = is_pay;
}

std::string AdvertisingInterfaceSDK::InitJson(const std::string& mediation, const AppLovinMaxSetting& setting,
                                              const std::string& device_id) const {
  // The ordered variant keeps the keys in the order they are added here instead of sorting them.
  nlohmann::ordered_json init = nlohmann::ordered_json::object();
  if (mediation == "AppLovinMax") {
    init["SDK_ID"] = setting.SDKID;
    init["RewardUnitID"] = setting.RewardUnitID;
    init["InterstitialID"] = setting.InterstitialID;
    init["BannerID"] = setting.BannerID;
    init["Amazon_AppID"] = setting.ApsAppID;
    init["Amazon_RewardUnitID"] = setting.ApsRewardUUID;
    init["Amazon_InterstitialID"] = setting.ApsInterstitialUUID;
    init["Amazon_BannerID"] = setting.ApsBannerUUID;
  }
  init["UserID"] = device_id;
  init["USER_ID"] = device_id;
  // Both values travel as text: 3 days and a paying player give "playDays":"3" and "isPay":"True".
  init["playDays"] = std::to_string(play_days_);
  init["isPay"] = is_pay_ ? "True" : "False";
  return init.dump();
}

void AdvertisingInterfaceSDK::initialization(const std::string& mediation, const AppLovinMaxSetting& setting,
                                             const std::string& device_id) {
  // While the message object lives, a further call changes nothing, even with other settings.
  if (object_.IsAlive()) {
    return;
  }
  using platform::AndroidPayload;
  // Captures the list itself by reference, not its present content, so listeners registered after
  // initialization are heard as well.
  const auto notify = [](const std::vector<TextCallback>& listeners) {
    return [&listeners](const std::string& text) { Notify(listeners, text); };
  };
  // Created before the proxy's initialize, so that the proxy's first answers already find a
  // receiver.
  object_ = platform::AndroidMessageObject::Create(
      engine_, dispatcher_, kObjectName,
      {{"OnLog", AndroidPayload::Text, [this](const std::string& text) { OnLog(text); }},
       {"OnRewardAdLoaded", AndroidPayload::Text, notify(reward_.loaded)},
       {"OnRewardAdShow", AndroidPayload::Text, [](const std::string&) {}},
       {"OnRewardAdClose", AndroidPayload::Text, [this](const std::string& text) { OnRewardAdClose(text); }},
       {"OnRewardAdImpression", AndroidPayload::Text, notify(reward_.impression)},
       {"OnInterstitialAdLoaded", AndroidPayload::Text, notify(interstitial_.loaded)},
       {"OnInterstitialAdShow", AndroidPayload::Text, [](const std::string&) {}},
       {"OnInterstitialAdClose", AndroidPayload::Text,
        [this](const std::string& text) { OnInterstitialAdClose(text); }},
       {"OnInterstitialAdImpression", AndroidPayload::Text, notify(interstitial_.impression)},
       {"OnBannerLoaded", AndroidPayload::Text, notify(banner_.loaded)},
       {"OnBannerImpression", AndroidPayload::Text, notify(banner_.impression)}});
  if (std::optional<platform::AndroidJavaObject> proxy = Proxy()) {
    proxy->Call("initialize", InitJson(mediation, setting, device_id), mediation);
  }
}

void AdvertisingInterfaceSDK::ShowRewardAd(TextCallback on_close, const std::string& placement) {
  Show(on_reward_close_, std::move(on_close), "showRewardAds", placement);
}

void AdvertisingInterfaceSDK::ShowInterstitialAd(TextCallback on_close, const std::string& placement) {
  Show(on_interstitial_close_, std::move(on_close), "showInterstitialAds", placement);
}

bool AdvertisingInterfaceSDK::IsRewardAdReady() {
  std::optional<platform::AndroidJavaObject> proxy = Proxy();
  // A missing proxy and a call without a result both read as not ready.
  return proxy && proxy->Call<bool>("isReadyRewardAd").value_or(false);
}

bool AdvertisingInterfaceSDK::IsReadyInterstitial() {
  std::optional<platform::AndroidJavaObject> proxy = Proxy();
  return proxy && proxy->Call<bool>("isReadyInterstitial").value_or(false);
}

void AdvertisingInterfaceSDK::RegisterRewardListener(TextCallback loaded, TextCallback impression) {
  Register(reward_, std::move(loaded), std::move(impression));
}

void AdvertisingInterfaceSDK::RegisterInterstitialListener(TextCallback loaded, TextCallback impression) {
  Register(interstitial_, std::move(loaded), std::move(impression));
}

void AdvertisingInterfaceSDK::RegisterBannerListener(TextCallback loaded, TextCallback impression) {
  Register(banner_, std::move(loaded), std::move(impression));
}

void AdvertisingInterfaceSDK::OnLog(const std::string& text) {
  platform::Log::Info("OnLog: ", text);
}

std::optional<platform::AndroidJavaObject> AdvertisingInterfaceSDK::Proxy() {
  if (!proxy_) {
    // Only a found instance is kept; after a failed lookup the next call tries again.
    proxy_ = class_.CallStaticObject("getInstance");
    if (!proxy_) {
      platform::Log::Error(kClassName, ": no instance");
    }
  }
  return proxy_;
}

void AdvertisingInterfaceSDK::CallProxy(const std::string& method) {
  if (std::optional<platform::AndroidJavaObject> proxy = Proxy()) {
    proxy->Call(method);
  }
}

void AdvertisingInterfaceSDK::Show(TextCallback& stored, TextCallback on_close, const char* method,
                                   const std::string& placement) {
  // The replaced caller would otherwise never hear back; a reward or a screen could wait for ever.
  if (TextCallback replaced = std::exchange(stored, nullptr)) {
    replaced("fail");
  }
  // Stored before the proxy is called, so a close answer finds the callback however soon it comes.
  stored = std::move(on_close);
  std::optional<platform::AndroidJavaObject> proxy = Proxy();
  if (!proxy) {
    // The text "null" parses as JSON null, which is no object, so Close logs the method's name and
    // answers the new callback "fail".
    Close(stored, method, "null");
    return;
  }
  proxy->Call(method, placement);
}

void AdvertisingInterfaceSDK::Close(TextCallback& stored, const char* message, const std::string& text) {
  // The slot is emptied before the callback runs. The callback can therefore start the next show
  // without its new callback being wiped, and a repeated close message finds nothing to call.
  TextCallback callback = std::exchange(stored, nullptr);
  std::optional<std::string> status = StatusOf(text);
  if (!status) {
    platform::Log::Error(message, ": ", text);
    platform::Log::Error(message, ": not a close answer");
  }
  if (callback) {
    // {"Status":"closed"} passes on "closed"; a missing or non-text Status passes on "fail", so
    // the caller gets an answer in either case.
    callback(status.value_or("fail"));
  }
}

void AdvertisingInterfaceSDK::Register(Listeners& listeners, TextCallback loaded, TextCallback impression) {
  // Either callback may be empty; it is then left out, so Notify never meets an empty function.
  if (loaded) {
    listeners.loaded.push_back(std::move(loaded));
  }
  if (impression) {
    listeners.impression.push_back(std::move(impression));
  }
}

void AdvertisingInterfaceSDK::Notify(const std::vector<TextCallback>& listeners, const std::string& text) {
  // A listener may register another; index so the growth is safe.
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    listeners[i](text);
  }
}

}  // namespace escape
