/*
 * Tests how notification rows become delivery times, and how the manager fills and empties the
 * local queue as the app is paused and resumed. The first test is a plain table over a static
 * function. The others run a manager on a queue that stores its schedule in a temporary folder,
 * with the clock set to 08:00 local so that expected delays are whole minutes. Rebuilding the
 * queue on the same folder stands for a new process, which is how persistence and expiry are
 * checked.
 */
#include "meta/notification/NotificationMessageManager.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "MetaTestBed.h"
#include "framework/TimeTool.h"
#include "platform/core/Log.h"
#include "platform/notifications/LocalNotificationQueue.h"

namespace escape {
namespace {

constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kMinute = 60'000;

// The result is dereferenced without a check, so callers must pass a date that exists in the
// calendar.
DateTime At(int year, int month, int day, int hour, int minute) {
  return *DateTime::FromCalendar(year, month, day, hour, minute, 0, 0, DateTimeKind::Local);
}

// The filled fields pick the kind of row: a delay counts from the moment of leaving and wins over
// start_day_min, as the 240 and 600 case shows, while a date string makes it a fixed moment that
// may repeat.
CfgNotification Row(int delay_min, int start_day_min, std::string date = "", int is_repeat = 0,
                    int repeat_hour = 0) {
  CfgNotification row;
  row.id = 7;
  row.userType = {0, 1};
  row.delayMin = delay_min;
  row.startDayMin = start_day_min;
  row.date = std::move(date);
  row.isRepeat = is_repeat;
  row.repeatHour = repeat_hour;
  return row;
}

TEST(NotificationTimeTest, TimesFollowTheRowsKind) {
  struct Case {
    const char* what;
    CfgNotification row;
    DateTime now;
    std::optional<DateTime> expected;
  };
  // The sums behind the table: 600 minutes after midnight is 10:00, and 240 minutes from 23:00 is
  // 03:00 the next day. The repeating row began on 2 March at 07:00, 50 hours before now; two
  // 24-hour steps reach 48 hours, still past, so the third, at 72 hours, gives 5 March at 07:00.
  const Case cases[] = {
      {"minutes after midnight, passed today", Row(0, 600), At(2026, 3, 4, 11, 0), At(2026, 3, 5, 10, 0)},
      {"minutes after midnight, still to come", Row(0, 600), At(2026, 3, 4, 9, 0), At(2026, 3, 4, 10, 0)},
      {"exactly now counts as passed", Row(0, 600), At(2026, 3, 4, 10, 0), At(2026, 3, 5, 10, 0)},
      {"minutes after going away", Row(240, 600), At(2026, 3, 4, 23, 0), At(2026, 3, 5, 3, 0)},
      {"a fixed date to come", Row(0, 0, "20260310083000"), At(2026, 3, 4, 9, 0), At(2026, 3, 10, 8, 30)},
      {"a past date repeating every 24 hours, 50 hours ago", Row(0, 0, "20260302070000", 1, 24),
       At(2026, 3, 4, 9, 0), At(2026, 3, 5, 7, 0)},
      {"a past date not repeating", Row(0, 0, "20260302070000", 0, 24), At(2026, 3, 4, 9, 0), std::nullopt},
      {"a past date repeating every 0 hours", Row(0, 0, "20260302070000", 1, 0), At(2026, 3, 4, 9, 0),
       std::nullopt},
      {"a date that is not one", Row(0, 0, "2026-03-02"), At(2026, 3, 4, 9, 0), std::nullopt},
  };
  // Must be in place before the loop, because the message about a repeat of 0 hours is logged
  // while that row is evaluated.
  platform::ScopedLogCapture capture;
  for (const Case& c : cases) {
    EXPECT_EQ(NotificationMessageManager::GetNotificationTime(c.row, c.now), c.expected) << c.what;
  }
  EXPECT_TRUE(capture.Contains("repeats every 0 hours"));
}

class NotificationMessageManagerTest : public testing::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              ("escape-notifications-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The seed and the test name keep folders of different tests apart; a schedule left by an
    // aborted run with the same name would otherwise be loaded as pending.
    std::filesystem::remove_all(folder_);
    // 2026-01-01 08:00 local, one hour east of UTC.
    clock_->SetZoneOffsetSeconds(3600);
    ToEightOClock();
    MakeQueue();
  }
  // The start is midnight UTC; seven hours later it is 07:00 UTC, which the one-hour zone offset
  // turns into 08:00 local.
  void ToEightOClock() { clock_->SetUtcNowMilliseconds((kStartUtcSeconds + 7 * 3600) * 1000); }
  // The order matters: the manager was given a reference to the queue, and the engine has it
  // registered as an updater, so both must let go before the queue is destroyed. The folder is
  // deleted after that.
  void TearDown() override {
    RemoveManager();
    engine_->RemoveUpdater(*queue_);
    queue_.reset();
    std::filesystem::remove_all(folder_);
    MetaTest::TearDown();
  }
  // The old queue is unregistered before emplace destroys it in place. The new one starts with no
  // listeners and is not initialised here: the manager or the test does that.
  void MakeQueue() {
    if (queue_) {
      engine_->RemoveUpdater(*queue_);
    }
    queue_.emplace(*engine_, folder_);
    engine_->AddUpdater(platform::FramePhase::Input, *queue_);
  }
  NotificationMessageManager& StartManager() {
    platform::GameObject& object = engine_->CreateObject("NotificationMessageManager");
    manager_ = object.AddComponent<NotificationMessageManager>(*queue_, nullptr);
    // These frames let the manager start, but they also move UTC by a second, so the clock is put
    // back to eight before a test measures delays.
    Run(1.0);
    ToEightOClock();
    return *manager_;
  }
  void RemoveManager() {
    if (manager_ != nullptr) {
      manager_->GetGameObject().Destroy();
      // A zero-length step lets the engine process the removal without moving the clock.
      engine_->Step(0);
      manager_ = nullptr;
    }
  }
  std::int64_t LocalNow() const { return engine_->GetWallClock().LocalNowMilliseconds(); }
  // Scheduled ids with their delivery minus the jitter, in minutes after now, checking the jitter's bounds.
  std::vector<std::pair<int, std::int64_t>> Scheduled(std::int64_t paused_at) const {
    std::vector<std::pair<int, std::int64_t>> scheduled;
    for (const platform::ScheduledNotification& s : queue_->Pending()) {
      const std::int64_t after = s.delivery_local_milliseconds - paused_at;
      // Splits the delay into whole minutes and a remainder: 14,402,300 ms gives 240 minutes and
      // 2,300 ms of jitter. This works because the planned delays are whole minutes and the jitter
      // stays below one.
      const std::int64_t jitter = after % kMinute;
      EXPECT_GE(jitter, 500);
      EXPECT_LT(jitter, 5000);
      EXPECT_TRUE(s.reschedule);
      EXPECT_EQ(s.notification.badge_number, 1);
      scheduled.emplace_back(s.notification.id.value_or(-1), after / kMinute);
    }
    return scheduled;
  }

  std::filesystem::path folder_;
  std::optional<platform::LocalNotificationQueue> queue_;
  NotificationMessageManager* manager_ = nullptr;
};

TEST_F(NotificationMessageManagerTest, PausingSchedulesTheRowsOfThePlayersKindAndComingBackCancelsThem) {
  NotificationMessageManager& manager = StartManager();
  EXPECT_TRUE(queue_->IsInitialized());
  EXPECT_EQ(manager.EnterType(), "app");
  const std::int64_t paused_at = LocalNow();
  engine_->SetApplicationPaused(true);
  // Lunch at 12:00 and 19:00 today, daily; four hours after going away, once. Row 4 is for paying players.
  EXPECT_EQ(Scheduled(paused_at),
            (std::vector<std::pair<int, std::int64_t>>{{1, 4 * 60}, {2, 4 * 60}, {3, 11 * 60}}));
  const auto& first = queue_->Pending().front().notification;
  EXPECT_EQ(first.repeat, platform::NotificationRepeat::Daily);
  EXPECT_EQ(std::next(queue_->Pending().begin())->notification.repeat, platform::NotificationRepeat::OneTime);
  EXPECT_TRUE(first.title == "Lunch break!" || first.title == "A quick puzzle?") << first.title;
  // A second pause in the same background period schedules nothing more.
  engine_->SetApplicationPaused(true);
  EXPECT_EQ(queue_->Pending().size(), 3u);

  engine_->SetApplicationPaused(false);
  EXPECT_EQ(queue_->Pending().size(), 3u);
  // Resuming by itself leaves the schedule as it was; the cancelling happens in the frames that
  // follow.
  Run(0.5);
  EXPECT_TRUE(queue_->Pending().empty());
  EXPECT_FALSE(manager.IsSetNotification());

  DB::GameUser().SetIsSubscriber(true);
  // The half second just run would leave noon slightly less than four hours away, and the
  // whole-minute comparison would then fail for rows tied to a time of day.
  ToEightOClock();
  engine_->SetApplicationPaused(true);
  EXPECT_EQ(Scheduled(LocalNow()),
            (std::vector<std::pair<int, std::int64_t>>{{1, 4 * 60}, {2, 4 * 60}, {4, 12 * 60}}));
}

TEST_F(NotificationMessageManagerTest, TheScheduleIsKeptInTheDataFolderAndDueOnesAreDeliveredWhileRunning) {
  StartManager();
  engine_->SetApplicationPaused(true);
  ASSERT_EQ(queue_->Pending().size(), 3u);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "notifications.bin"));
  // The manager goes while the app is still paused, so nothing cancels the schedule, and before
  // MakeQueue destroys the queue it refers to.
  RemoveManager();

  // A new process before anything was due finds the schedule again.
  MakeQueue();
  std::vector<int> delivered;
  std::vector<int> expired;
  queue_->AddDeliveredListener(
      [&](const platform::ScheduledNotification& s) { delivered.push_back(*s.notification.id); });
  queue_->AddExpiredListener(
      [&](const platform::ScheduledNotification& s) { expired.push_back(*s.notification.id); });
  // Called after the listeners are attached, so that a notification found overdue on loading would
  // be reported. Here nothing is due yet and the three are simply read back.
  queue_->Initialize();
  queue_->Poll();
  ASSERT_EQ(queue_->Pending().size(), 3u);

  platform::ScopedLogCapture capture;
  // Ten seconds past noon clears the jitter, which stays under five. No frames run, so delivery
  // comes from the explicit Poll.
  MoveClock(4 * 3600 + 10);
  queue_->Poll();
  EXPECT_EQ(delivered, (std::vector<int>{1, 2}));
  EXPECT_TRUE(capture.Contains("local notifications: delivered"));
  // The daily one moves a day on; the one-time one is gone.
  ASSERT_EQ(queue_->Pending().size(), 2u);
  EXPECT_EQ(queue_->Pending().front().notification.id, 1);
  // It is now 12:00:10 and the next delivery is a few seconds after noon tomorrow, just short of
  // 24 hours away, hence the bound of 23.
  EXPECT_GT(queue_->Pending().front().delivery_local_milliseconds, LocalNow() + 23 * kHour);

  // What came due while no process ran is expired at the next start.
  MakeQueue();
  queue_->AddExpiredListener(
      [&](const platform::ScheduledNotification& s) { expired.push_back(*s.notification.id); });
  // From 12:00:10 to 20:00:10 the clock passes the 19:00 row but not tomorrow's noon, so 3 is the
  // one id expected.
  MoveClock(8 * 3600);
  queue_->Initialize();
  queue_->Poll();
  EXPECT_EQ(expired, std::vector<int>{3});
}

TEST_F(NotificationMessageManagerTest, OpeningTheAppFromANotificationIsAPushLaunch) {
  platform::LocalNotification tapped;
  tapped.id = 3;
  // Set before the manager starts, because the kind of launch is read from it at that point.
  queue_->SetLastNotification(tapped);
  NotificationMessageManager& manager = StartManager();
  EXPECT_EQ(manager.EnterType(), "push");
  EXPECT_EQ(manager.NotificationId(), 3);
  // Without clearing it, the return from the background could be taken for another push launch;
  // the kind is worked out again on resuming.
  queue_->SetLastNotification(std::nullopt);
  engine_->SetApplicationPaused(true);
  engine_->SetApplicationPaused(false);
  EXPECT_EQ(manager.EnterType(), "app");
}

}  // namespace
}  // namespace escape
