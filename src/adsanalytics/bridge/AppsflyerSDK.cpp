#include "adsanalytics/bridge/AppsflyerSDK.h"

#include "adsanalytics/bridge/SDKUtils.h"

namespace escape {

void AppsflyerSDK::SendEvent(const std::string& name, const TrackParams* params) {
  class_.Call("sendEvent", name, SDKUtils::ConvertDictionaryToJsonObject(class_.Side(), params));
}

}  // namespace escape
