/*
 * Finds or makes the request for a key; refusal is tested first, so only an accepted, unknown key
 * registers a new one.
 */
#include "playerdata/OnlyRequestsManager.h"

namespace escape {

std::shared_ptr<SingleHttp> OnlyRequestsManager::Create(const std::string& key, platform::HttpMethod type,
                                                        std::string url, SingleHttp::Callback callback) {
  if (IsRefused(key, type)) {
    return nullptr;
  }
  if (const Entry existing = FindEntry(key)) {
    // The new url is not used here: the existing request is returned as it is, and the earlier
    // callback is replaced.
    existing->ResultCallback = std::move(callback);
    return existing->Http;
  }
  return Register(key, type, std::move(url), std::move(callback));
}

}  // namespace escape
