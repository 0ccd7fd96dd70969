/*
 * Puts a message box between an offline player and an action. CheckNetwork goes through the
 * reasons not to interrupt and, at the first that holds, runs the action at once. Otherwise it
 * opens the box and the action waits for the close. The switch starts off, so no box appears until
 * InitData has turned it on.
 */
#include "playerdata/NetworkInspectionManager.h"

#include "framework/ConstGroups.h"
#include "framework/TimeTool.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/UserTrack.h"

namespace escape {

void NetworkInspectionManager::InitData() {
  is_open_inspection_ = network_inspection_const::NetworkInspectionSwitch == 1;
}

bool NetworkInspectionManager::CheckNetwork(std::function<void()> have_net_call_back) {
  const auto run = [&have_net_call_back] {
    if (have_net_call_back) {
      have_net_call_back();
    }
    return true;
  };
  platform::Log::Info("CheckNetwork ");
  if (!is_open_inspection_) {
    platform::Log::Info("CheckNetwork is not open");
    return run();
  }
  const int count = DB::UserTrack().PopNetworkBoxCount();
  if (count >= network_inspection_const::DailyFrequency) {
    platform::Log::Info("CheckNetwork PopNetworkBoxCount >= DailyFrequency,", count, ":",
                        network_inspection_const::DailyFrequency);
    return run();
  }
  const std::int64_t now = LocalNowSeconds();
  // A clock set back gives a negative difference, which is below any positive interval, so no box
  // is shown then either.
  if (now - last_time_ < network_inspection_const::PopupIntervalTime) {
    platform::Log::Info("CheckNetwork nowTime - _lastTime < PopupIntervalTime,", now - last_time_, ":",
                        network_inspection_const::PopupIntervalTime);
    return run();
  }
  if (IsHaveNetwork()) {
    return run();
  }
  if (!hooks_.open_message_box) {
    platform::Log::Error("CheckNetwork: no message box to show; the action goes on");
    return run();
  }
  // Time and count are recorded before the box opens, so another check made while it is up already
  // sees them.
  last_time_ = now;
  DB::UserTrack().SetPopNetworkBoxCount(count + 1);
  // The callback moves into the box's closure here, so run() must not be used after this point.
  hooks_.open_message_box("FSLanguage37", "FSLanguage36", [callback = std::move(have_net_call_back)] {
    if (callback) {
      callback();
    }
    // The interval starts again at the close: a box opened at second 100 and closed at 130 counts
    // from 130. The box may outlive the manager, hence the test.
    if (HasInstance()) {
      Instance().last_time_ = LocalNowSeconds();
    }
  });
  return false;
}

bool NetworkInspectionManager::IsHaveNetwork() const {
  return !hooks_.is_reachable || hooks_.is_reachable();
}

std::int64_t NetworkInspectionManager::LocalNowSeconds() {
  return TimeTool::TotalSeconds(TimeTool::Now());
}

}  // namespace escape
