/*
 * Schedules a batch of local notifications from config rows when the app pauses, and cancels it
 * one frame after the app resumes. is_set_notificaiton_ links the two halves: it blocks a second
 * batch until ClearTask resets it, and tells the resume path whether to look for a notification
 * that opened the app. GetNotificationTime decides when a row is due and PickMessage which text it
 * carries, with random_int_ salting that choice.
 */
#include "meta/notification/NotificationMessageManager.h"

#include <vector>

#include "adsanalytics/track/TrackEvent.h"
#include "framework/ConfigManager.h"
#include "framework/DateTimeFormat.h"
#include "framework/FixedRandomGadget.h"
#include "framework/MultilingualManager.h"
#include "framework/TimeTool.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/notifications/LocalNotificationQueue.h"
#include "platform/task/TaskAwaitables.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"

namespace escape {
namespace {

// 64-bit units make the products with config minutes and hours 64-bit too; a 32-bit count of
// milliseconds would overflow after about 24.8 days.
constexpr std::int64_t kMinuteMilliseconds = 60'000;
constexpr std::int64_t kHourMilliseconds = 60 * kMinuteMilliseconds;
constexpr std::int64_t kDayMilliseconds = 24 * kHourMilliseconds;

std::optional<DateTime> Local(std::int64_t milliseconds) {
  return DateTime::FromMilliseconds(milliseconds, DateTimeKind::Local);
}

}  // namespace

void NotificationMessageManager::OnCreate() {
  GetGameObject().SetSurvivesSceneChange(true);
  // A random starting salt lets two runs that pause at the same millisecond value seed different
  // message choices.
  random_int_ = GetEngine().GetRandom().UniformInt(1, 999);
  StartTask(InitTask());
}

platform::Task NotificationMessageManager::InitTask() {
  manager_wrapper_.Initialize();
  // The last notification is read only after the queue reports that it is initialised, and before
  // the old batch is cancelled.
  co_await platform::WaitUntil([this] { return manager_wrapper_.IsInitialized(); });
  // Nothing is done on delivery or expiry: the player sees the notification, the game no change.
  manager_wrapper_.AddDeliveredListener([](const platform::ScheduledNotification&) {});
  manager_wrapper_.AddExpiredListener([](const platform::ScheduledNotification&) {});
  RecordLaunchType();
  CleanNotification();
}

void NotificationMessageManager::OnApplicationPause(bool paused) {
  if (paused) {
    SetAllNotificationMessage();
    return;
  }
  // The flag is tested before the clearing starts, because ClearTask resets it. A resume with no
  // batch set leaves the recorded enter type as it was.
  if (is_set_notificaiton_) {
    RecordLaunchType();
  }
  CleanNotification();
  platform::Log::Info("NotificationMessageManager no pause");
}

void NotificationMessageManager::CleanNotification() {
  StartTask(ClearTask());
}

platform::Task NotificationMessageManager::ClearTask() {
  // The engine has no fixed-rate step: the next frame stands in for it.
  co_await platform::NextFrame();
  is_set_notificaiton_ = false;
  manager_wrapper_.CancelAllNotifications();
}

void NotificationMessageManager::RecordLaunchType() {
  // Starts from "app" on each call so that an earlier "push" does not stick; "push" needs both a
  // last notification and an id in it.
  s_enter_type_ = "app";
  const std::optional<platform::LocalNotification> last = manager_wrapper_.GetLastNotification();
  if (last && last->id) {
    n_notification_id_ = last->id;
    s_enter_type_ = "push";
  }
  if (events_ != nullptr) {
    events_->SetLoginType(s_enter_type_ == "push");
  }
}

void NotificationMessageManager::SetAllNotificationMessage() {
  const auto& rows = ConfigManager::CfgNotification();
  // A second pause before the clearing has run adds no duplicates. An empty table leaves the flag
  // unset, so the next resume does not record the launch type again.
  if (is_set_notificaiton_ || rows.empty()) {
    return;
  }
  is_set_notificaiton_ = true;
  const int user_type = DB::GameUser().IsSubscriber() ? 1 : 0;
  const std::string& language = MultilingualManager::Instance().LanguageName();
  platform::RandomSource& random = GetEngine().GetRandom();
  for (const CfgNotification& row : rows) {
    // The row lists the user types it applies to, 1 for subscribers and 0 for others; an empty
    // list matches nobody.
    if (std::find(row.userType.begin(), row.userType.end(), user_type) == row.userType.end()) {
      continue;
    }
    // Holds pointers to config rows, not copies, so those rows must stay in place until the title
    // and body are read below.
    std::vector<const CfgNotificationMessage*> messages;
    for (const CfgNotificationMessage& message : ConfigManager::CfgNotificationMessage()) {
      if (message.groupId == row.groupId) {
        messages.push_back(&message);
      }
    }
    // An empty group must stop here: the index from PickMessage is used below without a bounds
    // check.
    if (messages.empty()) {
      continue;
    }
    const DateTime now = TimeTool::Now();
    const int index = PickMessage(static_cast<int>(messages.size()), now);
    platform::LocalNotification notification = manager_wrapper_.CreateNotification();
    // The row's id travels with the notification, and RecordLaunchType stores it when that
    // notification opened the app.
    notification.id = row.id;
    notification.title =
        ConfigManager::GetStringLang(messages[static_cast<std::size_t>(index)]->titleLang, language);
    notification.body =
        ConfigManager::GetStringLang(messages[static_cast<std::size_t>(index)]->messageLang, language);
    notification.badge_number = kBadgeNumber;
    const std::optional<DateTime> time = GetNotificationTime(row, now);
    if (!time) {
      continue;
    }
    // Moves the due time by roughly 0.5 to 5 seconds, drawn for each row, so rows due at the same
    // minute need not fire together.
    const std::int64_t jitter = random.UniformInt(500, 4999);
    notification.repeat =
        row.isRepeat == 1 ? platform::NotificationRepeat::Daily : platform::NotificationRepeat::OneTime;
    platform::ScheduledNotification& scheduled =
        manager_wrapper_.ScheduleNotification(notification, time->MillisecondsSince1970() + jitter);
    scheduled.reschedule = true;
  }
}

int NotificationMessageManager::PickMessage(int count, const DateTime& now) {
  // The seed joins the clock's milliseconds with the salt: at 250 ms with salt 7 it is 250 + 7777
  // = 8027.
  FixedRandomGadget generator(now.Millisecond() + random_int_ * 1111);
  platform::RandomSource& random = GetEngine().GetRandom();
  // The bound is drawn anew at each test, so there are at most two passes. A pass discards one
  // sample here and changes the salt for later calls, not the seed already used.
  for (int i = 0; i < random.UniformInt(0, 2); ++i) {
    ++random_int_;
    generator.InternalSample();
  }
  return generator.RandomInt(0, count);
}

// An empty date means a time relative to now, either a delay or a minute of the day; a set date
// means that moment, or its next repetition once it has passed. A delay wins over startDayMin.
std::optional<DateTime> NotificationMessageManager::GetNotificationTime(const CfgNotification& row,
                                                                        const DateTime& now) {
  const std::int64_t now_ms = now.MillisecondsSince1970();
  if (row.date.empty()) {
    if (row.delayMin > 0) {
      return Local(now_ms + row.delayMin * kMinuteMilliseconds);
    }
    // The double remainder keeps the offset into the day non-negative even for times before 1970:
    // for -1 ms it is one day less 1 ms, which puts midnight at exactly minus one day.
    const std::int64_t midnight =
        now_ms - ((now_ms % kDayMilliseconds) + kDayMilliseconds) % kDayMilliseconds;
    std::int64_t time = midnight + row.startDayMin * kMinuteMilliseconds;
    // A minute of the day that is already reached moves to tomorrow: startDayMin 600 gives 10:00
    // today when it is 09:00, but tomorrow at exactly 10:00.
    if (time <= now_ms) {
      time += kDayMilliseconds;
    }
    return Local(time);
  }
  const std::optional<DateTime> date =
      DateTimeFormat::Parse(row.date, TimeTool::kFullFormat, DateTimeKind::Local);
  if (!date) {
    platform::Log::Error("NotificationMessageManager: row ", row.id, " has a date '", row.date,
                         "' that is not yyyyMMddHHmmss; skipped");
    return std::nullopt;
  }
  const std::int64_t date_ms = date->MillisecondsSince1970();
  if (date_ms > now_ms) {
    return date;
  }
  // A one-off row whose date is now or past has no further time, so it is skipped without an
  // error.
  if (row.isRepeat != 1) {
    return std::nullopt;
  }
  if (row.repeatHour <= 0) {
    // A period of no hours has no next time (and would divide by zero).
    platform::Log::Error("NotificationMessageManager: row ", row.id, " repeats every ", row.repeatHour,
                         " hours; skipped");
    return std::nullopt;
  }
  // Counts the whole periods passed and adds one, so the result lies after now. With repeatHour 24
  // and 50.5 hours gone, 50 / 24 + 1 = 3 periods, or 72 hours after the date; at exactly 48 hours
  // it is also 72.
  const std::int64_t hours = (now_ms - date_ms) / kHourMilliseconds;
  return Local(date_ms + row.repeatHour * (hours / row.repeatHour + 1) * kHourMilliseconds);
}

}  // namespace escape
