#include "framework/TimerManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "framework/TimeTool.h"
#include "platform/core/Log.h"

namespace escape {

int TimerManager::NextId() {
  // Past the largest id the count starts again at 1; 0 stays invalid.
  timer_id_counter_ = timer_id_counter_ == std::numeric_limits<int>::max() ? 1 : timer_id_counter_ + 1;
  return timer_id_counter_;
}

int TimerManager::SetupAlert(double delay_time, SafeCallback<> callback) {
  if (std::isnan(delay_time)) {
    platform::Log::Error("TimerManager.SetupAlert: the delay is not a number");
    return 0;
  }
  try {
    const int id = NextId();
    Insert(ActionEvent{id, GetEngine().GetClock().RealTimeSinceStartup() + delay_time, std::move(callback)});
    return id;
  } catch (const std::exception& error) {
    platform::Log::Error("TimerManager.SetupAlert: ", error.what());
    return 0;
  }
}

void TimerManager::Insert(ActionEvent entry) {
  // In front of the first entry due at the same time or later: of equal deadlines the newest runs first.
  const auto position =
      std::find_if(delay_action_list_.begin(), delay_action_list_.end(),
                   [&entry](const ActionEvent& other) { return other.TimeStamp >= entry.TimeStamp; });
  delay_action_list_.insert(position, std::move(entry));
}

int TimerManager::SetupAlertUTC(std::int64_t utc_in_seconds, SafeCallback<> callback) {
  const std::int64_t now = TimeTool::TotalSeconds(TimeTool::UtcNow());
  if (utc_in_seconds >= now) {
    return SetupAlert(static_cast<double>(utc_in_seconds - now), std::move(callback));
  }
  if (!callback.IsEmpty() && !callback.IsTargetDestroyed()) {
    callback();
  }
  return 0;
}

void TimerManager::CancelAlert(int timer_id) {
  const auto found = std::find_if(delay_action_list_.begin(), delay_action_list_.end(),
                                  [timer_id](const ActionEvent& entry) { return entry.ID == timer_id; });
  if (found != delay_action_list_.end()) {
    delay_action_list_.erase(found);
  }
}

void TimerManager::ResetAll() {
  delay_action_list_.clear();
}

void TimerManager::OnUpdate() {
  if (delay_action_list_.empty()) {
    return;
  }
  const double now = GetEngine().GetClock().RealTimeSinceStartup();
  // The entry leaves the list before its callback runs, so the callback may set up, cancel or reset freely; a
  // throw ends this frame's run and the engine logs it.
  while (!delay_action_list_.empty() && now > delay_action_list_.front().TimeStamp) {
    ActionEvent due = std::move(delay_action_list_.front());
    delay_action_list_.pop_front();
    if (due.Handler.IsTargetDestroyed()) {
      platform::Log::Warning("TimerManager: alert ", due.ID, " dropped, its owner was destroyed");
    } else if (!due.Handler.IsEmpty()) {
      due.Handler();
    }
  }
}

}  // namespace escape
