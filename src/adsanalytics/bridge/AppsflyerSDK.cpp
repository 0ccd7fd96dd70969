/*
 * Passes the attribution start-up and events to the Java class and brings its answers back as
 * messages to a named object. The message handlers keep a pointer to this bridge rather than
 * copies of the callbacks, so an answer goes to whatever delegate is stored when it arrives.
 */
#include "adsanalytics/bridge/AppsflyerSDK.h"

#include "adsanalytics/bridge/SDKUtils.h"
#include "platform/core/GameObject.h"

namespace escape {

AppsflyerSDK::~AppsflyerSDK() {
  // The handlers capture this, so the message object must not outlive the bridge. The handle gives
  // null when Initialize never ran or the object is already gone.
  if (platform::AndroidMessageObject* object = object_.Get()) {
    object->GetGameObject().Destroy();
  }
}

void AppsflyerSDK::Initialize(const AppsflyerSetting& setting, const std::string& device_id,
                              AppsflyerConversionDelegate delegate,
                              std::function<void(const std::string&)> on_start) {
  // Stored before any Java call, so an early answer finds its callback; a repeated Initialize
  // replaces both even though the object is kept.
  delegate_ = std::move(delegate);
  on_start_ = std::move(on_start);
  if (!object_.IsAlive()) {
    using platform::AndroidPayload;
    using D = AppsflyerConversionDelegate;
    const auto forward = [this](Member member) {
      return [this, member](const std::string& text) { Forward(member, text); };
    };
    object_ = platform::AndroidMessageObject::Create(
        engine_, dispatcher_, kObjectName,
        {{"OnConversionDataSuccess", AndroidPayload::Text, forward(&D::OnConversionDataSuccess)},
         {"OnConversionDataFail", AndroidPayload::Text, forward(&D::OnConversionDataFail)},
         {"OnAppOpenAttribution", AndroidPayload::Text, forward(&D::OnAppOpenAttribution)},
         {"OnAppOpenAttributionFailure", AndroidPayload::Text, forward(&D::OnAppOpenAttributionFailure)},
         {"OnStartWithCompletion", AndroidPayload::Text, [this](const std::string& text) {
            if (on_start_) {
              on_start_(text);
            }
          }}});
  }
  // The id goes first so that the start already knows the customer.
  SetCustomerUserId(device_id);
  class_.Call("initialize", setting.AndroidAppKey.Reveal());
}

void AppsflyerSDK::SendEvent(const std::string& name, const TrackParams* params) {
  class_.Call("sendEvent", name, SDKUtils::ConvertDictionaryToJsonObject(class_.Side(), params));
}

void AppsflyerSDK::Forward(Member member, const std::string& text) const {
  // An empty std::function throws when called, hence the test.
  if (const auto& callback = delegate_.*member) {
    callback(text);
  }
}

}  // namespace escape
