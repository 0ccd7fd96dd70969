/*
 * Stands in for the store by queuing each callback with its preset result until Poll delivers them
 * in order.
 */
#include "platform/review/ScriptedInAppReview.h"

#include "platform/core/Log.h"

namespace platform {

void ScriptedInAppReview::RequestReviewFlow(Answer answer) {
  Log::Info("in-app review: the review flow is requested (nothing is shown on this machine)");
  // With answers_ off the callback is dropped and will not be called.
  if (answers_) {
    due_.emplace_back(std::move(answer), request_result_);
  }
}

void ScriptedInAppReview::LaunchReviewFlow(Answer answer) {
  ++launch_count_;
  Log::Info("in-app review: the review flow is launched (nothing is shown on this machine)");
  if (answers_) {
    due_.emplace_back(std::move(answer), launch_result_);
  }
}

void ScriptedInAppReview::Poll() {
  std::deque<std::pair<Answer, ReviewErrorCode>> due;
  // The queue is emptied before any callback runs, so a launch requested from inside one is
  // answered by the next Poll, not this one.
  due.swap(due_);
  for (auto& [answer, code] : due) {
    if (answer) {
      answer(code);
    }
  }
}

}  // namespace platform
