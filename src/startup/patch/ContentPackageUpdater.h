#pragma once

#include <functional>

#include "platform/http/IHttpClient.h"
#include "platform/task/ProgressTask.h"
#include "startup/patch/PatchStorage.h"

namespace platform {
class Clock;
}  // namespace platform

namespace escape {

class ContentPackageController;

// The loading side of the patch update: the probe of the start-up sequence and the nested patch process it
// pushes when the patch storage has a newer package set. Every reference outlives the updater, and the
// updater outlives the loading steps it made.
class ContentPackageUpdater {
 public:
  static constexpr double kProbeTimeOut = 3.0;

  // `is_reachable`: the phone's network reachability; unset counts as reachable.
  ContentPackageUpdater(ContentPackageController& controller, platform::IHttpClient& client,
                        PatchStorage storage, const platform::Clock& clock,
                        std::function<bool()> is_reachable);

  // Asks for the newest version number; pushes CheckUpdate as a loading process when it is higher than the
  // one in force. Ends at once offline, and after 3 s of real time without an answer.
  platform::ProgressTask LoadVersionInfo();
  // Runs the controller's update, yielding the share of bytes in place, and ends when it succeeded or failed.
  platform::ProgressTask CheckUpdate();

  float UpdateProgress() const { return update_progress_; }
  bool UpdateFinished() const { return update_finished_; }

 private:
  ContentPackageController& controller_;
  platform::IHttpClient& client_;
  PatchStorage storage_;
  const platform::Clock& clock_;
  std::function<bool()> is_reachable_;
  float update_progress_ = 0.0f;
  bool update_finished_ = false;
};

}  // namespace escape
