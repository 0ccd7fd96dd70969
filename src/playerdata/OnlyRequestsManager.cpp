#include "playerdata/OnlyRequestsManager.h"

namespace escape {

std::shared_ptr<SingleHttp> OnlyRequestsManager::Create(const std::string& key, platform::HttpMethod type,
                                                        std::string url, SingleHttp::Callback callback) {
  if (key.empty()) {
    platform::Log::Error("Http request key is empty");
    return nullptr;
  }
  if (const Entry existing = FindEntry(key)) {
    if (existing->Http->Type() != type) {
      platform::Log::Error("Http request key same，but http type not same");
      return nullptr;
    }
    existing->ResultCallback = std::move(callback);
    return existing->Http;
  }
  return Register(key, type, std::move(url), std::move(callback));
}

}  // namespace escape
