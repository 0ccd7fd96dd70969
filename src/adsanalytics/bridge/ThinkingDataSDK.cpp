/*
 * Starts the event tracker and sends it events and user properties, with parameter maps converted
 * to Java JSON objects first; a null map still makes the call, with Java null.
 */
#include "adsanalytics/bridge/ThinkingDataSDK.h"

#include "adsanalytics/bridge/SDKUtils.h"

namespace escape {

void ThinkingDataSDK::initialization(const ThinkingDataSetting& setting, const std::string& device_id) {
  class_.Call("initialize", setting.AppKey.Reveal(), setting.ServerUrl);
  // Identified before auto-tracking is turned on, so automatic events carry the device id.
  SetIdentify(device_id);
  SetEnableAutoTrack();
}

void ThinkingDataSDK::TrackEvent(const std::string& name, const TrackParams* params) {
  class_.Call("track", name, SDKUtils::ConvertDictionaryToJsonObject(class_.Side(), params));
}

void ThinkingDataSDK::CallWithParams(const std::string& method, const TrackParams* params) {
  class_.Call(method, SDKUtils::ConvertDictionaryToJsonObject(class_.Side(), params));
}

}  // namespace escape
