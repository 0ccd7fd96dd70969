/*
 * Takes each request's key from a rising counter, so no lookup for an existing entry is needed
 * before registering.
 */
#include "playerdata/OrdinaryRequestsManager.h"

namespace escape {

std::shared_ptr<SingleHttp> OrdinaryRequestsManager::Create(platform::HttpMethod type, std::string url,
                                                            SingleHttp::Callback callback) {
  return Register(std::to_string(++counter_), type, std::move(url), std::move(callback));
}

}  // namespace escape
