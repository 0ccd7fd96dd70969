#pragma once

#include <string>
#include <vector>

#include "platform/task/ProgressTask.h"
#include "playerdata/ResultInfo.h"

namespace escape {

// Asks the game service, through a signed request, which app versions are under store review.
class RemoteReviewModeLoader {
 public:
  enum class ResultType { RequestFail = 0, Off = 1, On = 2 };

  static constexpr float kCustomTimeout = 8.0f;

  static void RequestRemoteExamineVersions();
  // From the request until its result (or its time-out).
  static bool IsLoading() { return is_loading_; }
  // RequestFail after a failed request; On when the list holds "android_" + the application version.
  static ResultType CheckContainCurrentVersion();
  // The loading step's wait: yields 0.4 once per resumption while the request runs (at most its time-out),
  // then sets review mode from the answer and ends.
  static platform::ProgressTask WaitForReviewMode();
  static const std::vector<std::string>& OpenVersions() { return open_version_; }
  // Back to the state of a fresh start; for tests.
  static void Reset();

 private:
  static void OnCallback(const ResultInfo& result);

  static inline bool is_loading_ = false;
  static inline std::vector<std::string> open_version_;
  static inline bool response_ok_ = false;
};

}  // namespace escape
