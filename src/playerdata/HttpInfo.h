#pragma once

#include <memory>

#include "playerdata/SingleHttp.h"

namespace escape {

// One entry of a keyed request manager: the request and who hears its result.
struct HttpInfo {
  std::shared_ptr<SingleHttp> Http;
  SingleHttp::Callback ResultCallback;
};

}  // namespace escape
