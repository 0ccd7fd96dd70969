#pragma once

#include <memory>
#include <string>

#include "playerdata/RequestBase.h"

namespace escape {

// Requests sent once, each under a key of its own: "1", "2", ... in the order made.
class OrdinaryRequestsManager final : public RequestBase<OrdinaryRequestsManager> {
 public:
  std::shared_ptr<SingleHttp> Create(platform::HttpMethod type, std::string url,
                                     SingleHttp::Callback callback);

 private:
  int counter_ = 0;
};

}  // namespace escape
