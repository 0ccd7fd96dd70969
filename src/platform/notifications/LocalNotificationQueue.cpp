/*
 * Keeps scheduled notifications in a list that is mirrored to a file, and hands them to listeners
 * when their time comes. Initialize only marks the request; the next Poll loads the file and
 * settles what is overdue as expired, and later polls settle due entries as delivered. Scheduling,
 * cancelling and settling each rewrite the whole file through Save, so it follows the list.
 */
#include "platform/notifications/LocalNotificationQueue.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr std::int64_t kDayMilliseconds = 86'400'000;

// Writes the keys that FromJson reads back, so the two must change together; a missing id is
// stored as null.
nlohmann::json ToJson(const ScheduledNotification& scheduled) {
  const LocalNotification& n = scheduled.notification;
  return {{"id", n.id ? nlohmann::json(*n.id) : nlohmann::json(nullptr)},
          {"title", n.title},
          {"body", n.body},
          {"badge", n.badge_number},
          {"daily", n.repeat == NotificationRepeat::Daily},
          {"at", scheduled.delivery_local_milliseconds},
          {"reschedule", scheduled.reschedule}};
}

// at() and get() throw on a missing key or a wrong type, which Load turns into a skipped line.
ScheduledNotification FromJson(const nlohmann::json& json) {
  ScheduledNotification scheduled;
  LocalNotification& n = scheduled.notification;
  if (!json.at("id").is_null()) {
    n.id = json.at("id").get<int>();
  }
  n.title = json.at("title").get<std::string>();
  n.body = json.at("body").get<std::string>();
  n.badge_number = json.at("badge").get<int>();
  n.repeat = json.at("daily").get<bool>() ? NotificationRepeat::Daily : NotificationRepeat::OneTime;
  scheduled.delivery_local_milliseconds = json.at("at").get<std::int64_t>();
  scheduled.reschedule = json.at("reschedule").get<bool>();
  return scheduled;
}

}  // namespace

LocalNotificationQueue::LocalNotificationQueue(Engine& engine, std::filesystem::path data_folder)
    : engine_(engine), file_(std::move(data_folder) / kFileName) {}

void LocalNotificationQueue::Initialize() {
  if (initialize_asked_) {
    return;
  }
  initialize_asked_ = true;
  Log::Info("local notifications: permission granted; channel '", kChannelId, "' (", kChannelName, ": ",
            kChannelDescription, ")");
}

std::int64_t LocalNotificationQueue::LocalNow() const {
  return engine_.GetWallClock().LocalNowMilliseconds();
}

ScheduledNotification& LocalNotificationQueue::ScheduleNotification(
    const LocalNotification& notification, std::int64_t delivery_local_milliseconds) {
  // A list never moves its elements, so the returned reference survives later insertions and the
  // erasing of other entries.
  ScheduledNotification& scheduled = pending_.emplace_back();
  scheduled.notification = notification;
  scheduled.delivery_local_milliseconds = delivery_local_milliseconds;
  Save();
  return scheduled;
}

void LocalNotificationQueue::CancelAllNotifications() {
  pending_.clear();
  Save();
}

void LocalNotificationQueue::Poll() {
  if (!initialize_asked_) {
    return;
  }
  if (!initialized_) {
    Load();
    initialized_ = true;
    Settle(expired_, "expired");
    // Leaving here keeps the first poll to expired entries; anything that comes due later waits
    // for the next one.
    return;
  }
  Settle(delivered_, "delivered");
}

// Works in two passes: first it takes due entries out of the list or moves them on, then it saves
// and notifies. An entry due exactly now counts as due.
void LocalNotificationQueue::Settle(const std::vector<Listener>& listeners, const char* what) {
  const std::int64_t now = LocalNow();
  // Copies, so that listeners get the original delivery time and may schedule or cancel without
  // disturbing this loop.
  std::vector<ScheduledNotification> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->delivery_local_milliseconds > now) {
      ++it;
      continue;
    }
    due.push_back(*it);
    if (it->reschedule && it->notification.repeat == NotificationRepeat::Daily) {
      // Whole days late plus one lands strictly after now and keeps the time of day: 2.5 days late
      // gives 3 days on, and exactly on time gives 1. Several missed days are thus reported once.
      const std::int64_t late_days = (now - it->delivery_local_milliseconds) / kDayMilliseconds + 1;
      it->delivery_local_milliseconds += late_days * kDayMilliseconds;
      ++it;
    } else {
      it = pending_.erase(it);
    }
  }
  if (due.empty()) {
    return;
  }
  // Saved before the listeners run, so a process that ends inside one does not report the same
  // entries again.
  Save();
  for (const ScheduledNotification& scheduled : due) {
    Log::Info("local notifications: ", what, " '", scheduled.notification.title,
              "': ", scheduled.notification.body);
    for (const Listener& listener : listeners) {
      GuardedCall([&] { listener(scheduled); }, [] { return std::string("a notification listener"); });
    }
  }
}

void LocalNotificationQueue::Load() {
  pending_.clear();
  std::ifstream in(file_);
  if (!in) {
    // No file yet means an empty schedule, not an error.
    return;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) {
      continue;
    }
    // Caught per line, so one unreadable entry does not cost the rest of the schedule.
    try {
      pending_.push_back(FromJson(nlohmann::json::parse(line)));
    } catch (const std::exception& error) {
      Log::Warning("local notifications: ", file_.string(), " line ", number, " is left out: ", error.what());
    }
  }
}

void LocalNotificationQueue::Save() const {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  // The schedule goes to a temporary file first, so a failed write leaves the previous one in
  // place.
  const std::filesystem::path temporary = file_.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const ScheduledNotification& scheduled : pending_) {
      out << ToJson(scheduled).dump() << '\n';
    }
    if (!out) {
      Log::Error("local notifications: the schedule cannot be written to ", temporary.string());
      return;
    }
  }
  // The stream is closed by the end of its block above, before the finished file replaces the old
  // one.
  std::filesystem::rename(temporary, file_, error);
  if (error) {
    Log::Error("local notifications: the schedule cannot be kept in ", file_.string(), ": ", error.message());
  }
}

}  // namespace platform
