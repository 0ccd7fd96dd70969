#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/IFrameUpdater.h"
#include "platform/notifications/LocalNotification.h"

namespace platform {

class Engine;

// The local-notification queue standing in for the phone's notification service. It keeps the schedule in
// "notifications.bin" in the data folder (lines of its own text format), so a schedule survives the process;
// while the app runs, a notification that comes due is delivered: logged, reported to the delivered
// listeners, then dropped or, when it repeats daily and is marked for rescheduling, moved a day on. What
// came due while no process ran is reported as expired at Initialize. Nothing is shown on this machine.
// Main thread only; poll it once a frame (it is a frame updater).
class LocalNotificationQueue final : public IFrameUpdater {
 public:
  static constexpr const char* kFileName = "notifications.bin";
  static constexpr const char* kChannelId = "notifications";
  static constexpr const char* kChannelName = "Notifications";
  static constexpr const char* kChannelDescription = "Game notifications";

  using Listener = std::function<void(const ScheduledNotification&)>;

  // The engine (for its wall clock) must outlive the queue.
  LocalNotificationQueue(Engine& engine, std::filesystem::path data_folder);

  // Stepwise: the permission, the channel and the stored queue; finished on the next poll.
  void Initialize();
  bool IsInitialized() const { return initialized_; }

  LocalNotification CreateNotification() const { return {}; }
  // The queued record stays valid until it is delivered, expired or cancelled.
  ScheduledNotification& ScheduleNotification(const LocalNotification& notification,
                                              std::int64_t delivery_local_milliseconds);
  void CancelAllNotifications();
  // The notification the app was opened from, if any.
  std::optional<LocalNotification> GetLastNotification() const { return last_notification_; }
  // The host's launch by a tap on a notification.
  void SetLastNotification(std::optional<LocalNotification> notification) {
    last_notification_ = std::move(notification);
  }

  void AddDeliveredListener(Listener listener) { delivered_.push_back(std::move(listener)); }
  void AddExpiredListener(Listener listener) { expired_.push_back(std::move(listener)); }

  const std::list<ScheduledNotification>& Pending() const { return pending_; }

  void Poll();
  void FrameUpdate(const Clock&) override { Poll(); }
  std::string UpdaterName() const override { return "local notifications"; }

 private:
  std::int64_t LocalNow() const;
  // Delivered (or expired) notifications that come due by now; a daily one marked for rescheduling moves on.
  void Settle(const std::vector<Listener>& listeners, const char* what);
  void Load();
  void Save() const;

  Engine& engine_;
  std::filesystem::path file_;
  bool initialize_asked_ = false;
  bool initialized_ = false;
  std::list<ScheduledNotification> pending_;
  std::optional<LocalNotification> last_notification_;
  std::vector<Listener> delivered_;
  std::vector<Listener> expired_;
};

}  // namespace platform
