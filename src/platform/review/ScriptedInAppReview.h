#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/core/IFrameUpdater.h"
#include "platform/review/IInAppReview.h"

namespace platform {

// The in-app review on this machine: it shows nothing, logs each step and answers on the next frame with the
// scripted codes (NoError unless told). Register it as a frame updater, or Poll by hand in tests.
class ScriptedInAppReview final : public IInAppReview, public IFrameUpdater {
 public:
  void SetRequestResult(ReviewErrorCode code) { request_result_ = code; }
  void SetLaunchResult(ReviewErrorCode code) { launch_result_ = code; }
  // Without answers the flow never ends (a store that does not answer).
  void SetAnswers(bool answers) { answers_ = answers; }

  void RequestReviewFlow(Answer answer) override;
  void LaunchReviewFlow(Answer answer) override;
  // Delivers the answers due.
  void Poll();
  int LaunchCount() const { return launch_count_; }

  void FrameUpdate(const Clock&) override { Poll(); }
  std::string UpdaterName() const override { return "in-app review"; }

 private:
  ReviewErrorCode request_result_ = ReviewErrorCode::NoError;
  ReviewErrorCode launch_result_ = ReviewErrorCode::NoError;
  bool answers_ = true;
  int launch_count_ = 0;
  std::deque<std::pair<Answer, ReviewErrorCode>> due_;
};

}  // namespace platform
