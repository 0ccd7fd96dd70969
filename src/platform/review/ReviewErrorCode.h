#pragma once

#include <string_view>

namespace platform {

// How a step of the store's in-app review ended.
enum class ReviewErrorCode { NoError, ServiceUnavailable, RequestFailed, LaunchFailed };

std::string_view ReviewErrorCodeName(ReviewErrorCode code);

}  // namespace platform
