#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class NotificationRepeat { OneTime, Daily };

// A notification for the operating system's notification service.
struct LocalNotification {
  std::optional<int> id;
  std::string title;
  std::string body;
  int badge_number = 0;
  NotificationRepeat repeat = NotificationRepeat::OneTime;
};

// A queued notification: when it is delivered (local wall-clock milliseconds since 1970) and whether the
// queue moves a repeating one to its next time once delivered.
struct ScheduledNotification {
  LocalNotification notification;
  std::int64_t delivery_local_milliseconds = 0;
  bool reschedule = false;
};

}  // namespace platform
