#pragma once

#include <memory>
#include <string>

#include "playerdata/RequestBase.h"

namespace escape {

// One request per key, sent once.
class OnlyRequestsManager final : public RequestBase<OnlyRequestsManager> {
 public:
  // Null (logged) for an empty key or for a known key with another method; a known key with the same method
  // keeps its request and takes the new callback.
  std::shared_ptr<SingleHttp> Create(const std::string& key, platform::HttpMethod type, std::string url,
                                     SingleHttp::Callback callback);
};

}  // namespace escape
