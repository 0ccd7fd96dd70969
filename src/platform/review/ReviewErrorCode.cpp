/*
 * Gives a review result its enumerator's name for display; a value outside the enum passes every
 * case and yields "Unknown".
 */
#include "platform/review/ReviewErrorCode.h"

namespace platform {

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::ServiceUnavailable:
      return "ServiceUnavailable";
    case ReviewErrorCode::RequestFailed:
      return "RequestFailed";
    case ReviewErrorCode::LaunchFailed:
      return "LaunchFailed";
  }
  return "Unknown";
}

}  // namespace platform
