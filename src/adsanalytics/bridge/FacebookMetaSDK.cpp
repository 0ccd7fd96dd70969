#include "adsanalytics/bridge/FacebookMetaSDK.h"

#include "adsanalytics/bridge/SDKUtils.h"
#include "platform/core/GameObject.h"

namespace escape {

FacebookMetaSDK::~FacebookMetaSDK() {
  if (platform::AndroidMessageObject* object = object_.Get()) {
    object->GetGameObject().Destroy();
  }
}

void FacebookMetaSDK::initialization() {
  if (!object_.IsAlive()) {
    // The social answers belong to login, profile, friends and sharing, which the game does not use.
    object_ = platform::AndroidMessageObject::Create(engine_, dispatcher_, kObjectName, {});
  }
  class_.Call("initialize");
}

void FacebookMetaSDK::TrackEvent(const std::string& name, const TrackParams* params) {
  class_.Call("logAppEvent", name, SDKUtils::ConvertDictionaryToJsonObject(class_.Side(), params));
}

}  // namespace escape
