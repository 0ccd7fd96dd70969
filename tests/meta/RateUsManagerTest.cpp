/*
 * Drives RateUsManager through its rules for asking the player for a rating: which condition is
 * due after a win, how the native review ends, and how wins are counted per day. The fixture
 * writes the three constant strings, has the manager parse them and hands it a scripted review
 * that answers when polled. OnLevelWon replies through a callback that may run at once, after
 * polls or after the time-out, so the fixture gathers the replies in a list. The constants must be
 * set before InitData, which reads them.
 */
#include "meta/rate/RateUsManager.h"

#include <string>
#include <vector>

#include "MetaTestBed.h"
#include "framework/ConstGroups.h"
#include "platform/core/Log.h"
#include "platform/review/ScriptedInAppReview.h"
#include "playerdata/UserTrack.h"

namespace escape {
namespace {

using platform::ReviewErrorCode;

class RateUsManagerTest : public testing::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    // A condition reads id:play days:threshold. With -1 for the days the threshold is compared
    // with the level, otherwise with the wins of today. So id 1 holds from level 10, and id 2 from
    // 3 play days with 5 wins today.
    Configure("1:-1:10|2:3:5", "2:0|2:0", "1:1|1:1");
    RateUsManager::Instance().SetServices(&review_, nullptr);
  }
  // The constants are shared by the whole process and outlive the fixture, so they are emptied for
  // the next test.
  void TearDown() override {
    rate_us_const::RateUsShowCondition.clear();
    rate_us_const::RateUsShowType.clear();
    rate_us_const::RateUsShowStarControl.clear();
    rate_us_const::RateUsUnlockLevel = 0;
    MetaTest::TearDown();
  }
  static void Configure(std::string conditions, std::string show_types, std::string star_control) {
    rate_us_const::RateUsUnlockLevel = 5;
    rate_us_const::RateUsJumpStar = 4;
    rate_us_const::RateUsShowCondition = std::move(conditions);
    rate_us_const::RateUsShowType = std::move(show_types);
    rate_us_const::RateUsShowStarControl = std::move(star_control);
    RateUsManager::Instance().InitData();
  }
  static RateUsManager& Rate() { return RateUsManager::Instance(); }
  static void Use(std::vector<int> ids) { DB::GameUser().RateStarShowIds().Set(std::move(ids), true); }
  static void Today(int play_days, int wins) {
    DB::UserTrack().SetPlayDays(play_days);
    DB::GameUser().SetRateDailyPassLevelCount(wins);
  }
  // What OnLevelWon answered so far: "prompted" or "none", once per call.
  std::vector<std::string> Win(int level) {
    // The callback appends to a member, not a local, because it may run long after Win has
    // returned.
    Rate().OnLevelWon(level, [this](bool prompted) { answers_.push_back(prompted ? "prompted" : "none"); });
    return answers_;
  }

  platform::ScriptedInAppReview review_;
  std::vector<std::string> answers_;
};

TEST_F(RateUsManagerTest, TheFirstUnusedConditionThatHoldsDecides) {
  struct Case {
    std::vector<int> used;
    int play_days;
    int wins_today;
    int level;
    bool can_show;
    int due;
  };
  // At level 12 id 1 holds, as 12 reaches 10. At level 9 it fails and id 2 is tried, which needs 3
  // play days and 5 wins. Once id 1 is used, level 12 no longer helps and the day counts decide
  // alone.
  const Case cases[] = {
      {{}, 0, 0, 12, true, 1},      {{}, 0, 0, 9, true, -1},  // below id 1's level; id 2 lacks play days
      {{}, 3, 5, 9, true, 2},                                 // id 1 is skipped, id 2 holds
      {{1}, 2, 9, 12, true, -1},                              // too few play days
      {{1}, 3, 4, 12, true, -1},                              // too few wins today: the level does not count
      {{1}, 3, 5, 12, true, 2},     {{}, 9, 9, 4, true, -1},  // below the unlock level
      {{}, 9, 9, 12, false, -1},                              // prompts turned off
      {{1, 2}, 9, 9, 12, true, -1},
  };
  for (const Case& c : cases) {
    Use(c.used);
    Today(c.play_days, c.wins_today);
    DB::GameUser().SetIsCanShowRate(c.can_show);
    EXPECT_EQ(Rate().GetNextRateId(c.level), c.due) << c.used.size() << " " << c.play_days << " " << c.level;
    // The yes-or-no query must agree with the id query in each case, -1 meaning that no condition
    // is due.
    EXPECT_EQ(Rate().IsCanPopRateUsBox(c.level), c.due != -1);
  }
}

// The number of show types caps the prompts. Two used ids against two types give -1 although id 3
// would hold at level 20; with one used id the second prompt is still open and id 2 is due.
TEST_F(RateUsManagerTest, TwoShowTypesAllowNoThirdPromptEvenWithConditionsLeft) {
  Configure("1:-1:1|2:-1:1|3:-1:1", "2:0|2:0", "1:1|1:1|1:1");
  Use({1, 2});
  EXPECT_EQ(Rate().GetNextRateId(20), -1);
  Use({1});
  EXPECT_EQ(Rate().GetNextRateId(20), 2);
}

TEST_F(RateUsManagerTest, ShowTypeOneConsumesTheConditionAndGoesOnAtOnce) {
  // The first show type is 1 here instead of 2. The answer arrives inside OnLevelWon without a
  // poll, and the native review is not launched.
  Configure("1:-1:10|2:3:5", "1:0|2:0", "1:1|1:1");
  EXPECT_EQ(Win(12), std::vector<std::string>{"prompted"});
  EXPECT_EQ(DB::GameUser().RateStarShowIds().Get(), std::vector<int>{1});
  EXPECT_TRUE(Rate().IsAlreadyShowRateUsBox());
  EXPECT_EQ(review_.LaunchCount(), 0);
}

// A review takes two polled steps, the request and then the launch. A failed request ends the wait
// after one poll with no launch; a failed launch needs both polls and still counts as a launch.
TEST_F(RateUsManagerTest, TheReviewEndsTheVictoryWaitWhateverItAnswers) {
  struct Case {
    ReviewErrorCode request;
    ReviewErrorCode launch;
    int launches;
    int polls_to_end;
  };
  const Case cases[] = {
      {ReviewErrorCode::NoError, ReviewErrorCode::NoError, 1, 2},
      {ReviewErrorCode::RequestFailed, ReviewErrorCode::NoError, 0, 1},
      {ReviewErrorCode::NoError, ReviewErrorCode::LaunchFailed, 1, 2},
  };
  for (const Case& c : cases) {
    // Assigning a fresh object resets the launch count but keeps the address, so the pointer given
    // to the manager in SetUp stays valid.
    review_ = platform::ScriptedInAppReview();
    review_.SetRequestResult(c.request);
    review_.SetLaunchResult(c.launch);
    int ends = 0;
    Rate().ShowNativeRate([&ends] { ++ends; });
    for (int poll = 0; poll < c.polls_to_end; ++poll) {
      EXPECT_EQ(ends, 0);
      review_.Poll();
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(review_.LaunchCount(), c.launches);
    // The time-out, once the review has answered, changes nothing.
    Run(RateUsManager::kReviewTimeoutSeconds + 1);
    EXPECT_EQ(ends, 1);
  }
}

// With a silent review, the wait lasts until the time-out. One second short of it there is no
// answer; 1.5 seconds more pass it by half a second, and the win is then reported as prompted.
TEST_F(RateUsManagerTest, AReviewThatNeverAnswersEndsAfterTheTimeOut) {
  review_.SetAnswers(false);
  EXPECT_TRUE(Win(12).empty());
  Run(RateUsManager::kReviewTimeoutSeconds - 1);
  EXPECT_TRUE(answers_.empty());
  Run(1.5);
  EXPECT_EQ(answers_, std::vector<std::string>{"prompted"});
}

TEST_F(RateUsManagerTest, ASecondVictoryInTheSameRunNeverPrompts) {
  Win(12);
  review_.Poll();
  review_.Poll();
  EXPECT_EQ(answers_, std::vector<std::string>{"prompted"});
  // Condition 2 holds as well.
  Today(3, 10);
  // Asserted first so that the refusal below is known to come from the earlier prompt in this run
  // and not from a condition that fails.
  ASSERT_TRUE(Rate().IsCanPopRateUsBox(12));
  EXPECT_EQ(Win(12), (std::vector<std::string>{"prompted", "none"}));
  EXPECT_EQ(DB::GameUser().RateStarShowIds().Get(), std::vector<int>{1});
  EXPECT_EQ(review_.LaunchCount(), 1);
}

TEST_F(RateUsManagerTest, WinsAreCountedPerLocalCalendarDay) {
  clock_->SetZoneOffsetSeconds(3600);
  // With an offset of one hour, 22:58 UTC is 23:58 local. Four minutes later it is 23:02 UTC,
  // still the same UTC day, so a count kept by UTC days would reach 3 instead of starting again at
  // 1.
  clock_->SetUtcNowMilliseconds((kStartUtcSeconds + 22 * 3600 + 58 * 60) * 1000);  // 23:58 local
  Rate().SetDailyPassLevelCount(1);
  Rate().SetDailyPassLevelCount(1);
  EXPECT_EQ(DB::GameUser().RateDailyPassLevelCount(), 2);
  EXPECT_EQ(DB::GameUser().RateLastUpdateTime(), "20260101235800");
  MoveClock(4 * 60);  // 00:02 local, the next day
  Rate().SetDailyPassLevelCount(1);
  EXPECT_EQ(DB::GameUser().RateDailyPassLevelCount(), 1);
  EXPECT_EQ(DB::GameUser().RateLastUpdateTime(), "20260102000200");
}

TEST_F(RateUsManagerTest, MalformedConstantItemsAreLoggedAndSkipped) {
  platform::ScopedLogCapture capture;
  // The empty item, the one with two fields and the one with a letter for its id are dropped,
  // which leaves ids 1 and 3. Of the show types only 2:0 survives.
  Configure("1:-1:10||2:3|x:1:1|3:0:2", "2:0|2|1:a", "1:1:1|1:1");
  EXPECT_EQ(Rate().Conditions(), (std::vector<RatePopCondition>{{1, -1, 10}, {3, 0, 2}}));
  EXPECT_TRUE(capture.Contains("conditionsString is error"));
  EXPECT_TRUE(capture.Contains("rateUsShowCondition is error"));
  EXPECT_TRUE(capture.Contains("rateUsShowType is error."));
  EXPECT_TRUE(capture.Contains("rateUsShowStarControl is error."));
  // One pair each is left: a single prompt.
  Use({1});
  // Five play days and five wins satisfy id 3, so the -1 comes from the cap: one show type is left
  // and one id is already used.
  Today(5, 5);
  EXPECT_EQ(Rate().GetNextRateId(20), -1);

  Configure("", "2:0", "1:1");
  EXPECT_TRUE(capture.Contains("rateUsShowCondition is null."));
  EXPECT_EQ(Rate().GetNextRateId(20), -1);
}

}  // namespace
}  // namespace escape
