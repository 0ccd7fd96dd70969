#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ActivityConfigRecords.h"
#include "framework/DateTime.h"
#include "platform/core/Component.h"
#include "platform/task/Task.h"

namespace platform {
class LocalNotificationQueue;
}

namespace escape {

class TrackEvent;

// Reminds the player while the game is in the background: going to the background schedules one local
// notification per configured row that applies to the player (once per background period), coming back
// cancels them all. At start and on return it records whether a notification opened the app ("LoginType").
// Put it on a scene object kept across scenes; the queue and the events must outlive it (null events: nothing
// is sent).
class NotificationMessageManager final : public platform::Component {
 public:
  static constexpr int kBadgeNumber = 1;

  NotificationMessageManager(platform::LocalNotificationQueue& queue, TrackEvent* events)
      : manager_wrapper_(queue), events_(events) {}

  bool IsSetNotification() const { return is_set_notificaiton_; }
  // "app", or "push" when the app was opened from a notification.
  const std::string& EnterType() const { return s_enter_type_; }
  std::optional<int> NotificationId() const { return n_notification_id_; }

  // Going to the background.
  void SetAllNotificationMessage();
  // Starts the clearing task.
  void CleanNotification();

  // When the row's notification is due, before the jitter (local time); nothing when the row is skipped.
  static std::optional<DateTime> GetNotificationTime(const CfgNotification& row, const DateTime& now);

 protected:
  void OnCreate() override;
  void OnApplicationPause(bool paused) override;

 private:
  platform::Task InitTask();
  platform::Task ClearTask();
  void RecordLaunchType();
  // The message of the group chosen by the seeded generator; -1 without messages.
  int PickMessage(int count, const DateTime& now);

  platform::LocalNotificationQueue& manager_wrapper_;
  TrackEvent* events_ = nullptr;
  bool is_set_notificaiton_ = false;
  std::string s_enter_type_ = "app";
  std::optional<int> n_notification_id_;
  // The salt of the message choice.
  int random_int_ = 1;
};

}  // namespace escape
