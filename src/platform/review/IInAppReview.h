#pragma once

#include <functional>

#include "platform/review/ReviewErrorCode.h"

namespace platform {

// The phone store's in-app review: a request for the review flow, then its launch. Each answer arrives on a
// later frame, exactly once, on the main thread.
class IInAppReview {
 public:
  using Answer = std::function<void(ReviewErrorCode)>;

  virtual ~IInAppReview() = default;
  virtual void RequestReviewFlow(Answer answer) = 0;
  // Only after a request answered NoError.
  virtual void LaunchReviewFlow(Answer answer) = 0;
};

}  // namespace platform
