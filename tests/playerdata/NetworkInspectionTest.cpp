/*
 * Checks how an offline check holds an action back behind a message box, and how the retry box
 * waits before it looks at the connection again. The fixture installs a hand-driven clock, an
 * in-memory store and two hooks: one answers from online_, the other records the box text and
 * keeps its close callback. A test moves the clock, calls Check or CloseBox, then reads actions_,
 * boxes_ and the stored count. The tip box tests use clicks and Update times instead, with online_
 * still deciding the outcome.
 */
#include "playerdata/NetWorkTipBox.h"
#include "playerdata/NetworkInspectionManager.h"

#include "framework/ConfigManager.h"
#include "framework/ConstGroups.h"
#include "framework/PrefsStorageManager.h"
#include "framework/SingletonRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/ManualWallClock.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/DB.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/UserTrack.h"

#include <gtest/gtest.h>

namespace escape {
namespace {

class NetworkInspectionTest : public ::testing::Test {
 protected:
  NetworkInspectionTest() {
    auto wall_clock = std::make_unique<platform::ManualWallClock>();
    // The move below hands the clock to the engine, so the raw pointer has to be taken first.
    wall_clock_ = wall_clock.get();
    engine_.SetWallClock(std::move(wall_clock));
    // The store is bound before the records load, since LoadLocalData reads their values from it.
    PrefsStorageManager::Bind(store_);
    DB::InitData();
    GameDataManager::Instance().LoadLocalData();
    network_inspection_const::NetworkInspectionSwitch = 1;
    network_inspection_const::DailyFrequency = 2;
    network_inspection_const::PopupIntervalTime = 60;
    NetworkInspectionHooks hooks;
    hooks.is_reachable = [this] { return online_; };
    hooks.open_message_box = [this](const std::string& content, const std::string& title,
                                    std::function<void()> on_close) {
      boxes_.push_back(content + "/" + title);
      close_box_ = std::move(on_close);
    };
    Manager().SetHooks(hooks);
    Manager().InitData();
  }
  ~NetworkInspectionTest() override {
    // The hooks capture this, so the singletons that hold them are reset before the fixture's
    // members are destroyed.
    SingletonRegistry::ResetAll();
    ConfigManager::Reset();
    PrefsStorageManager::Unbind();
  }
  // The stored count of today's boxes.
  int StoredCount() const { return store_.GetInt("UserTrack.popNetworkBoxCount"); }

  static NetworkInspectionManager& Manager() { return NetworkInspectionManager::Instance(); }
  // Checks and says whether the action ran at once.
  bool Check() {
    const int before = actions_;
    const bool result = Manager().CheckNetwork([this] { ++actions_; });
    EXPECT_EQ(result, actions_ == before + 1);
    return result;
  }
  void CloseBox() {
    ASSERT_TRUE(close_box_);
    // The exchange empties the member before the call, so one box cannot be closed twice and a box
    // opened from inside the callback keeps its own close function.
    std::exchange(close_box_, nullptr)();
  }

  platform::Engine engine_;
  platform::ManualWallClock* wall_clock_ = nullptr;
  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  bool online_ = false;
  int actions_ = 0;
  std::vector<std::string> boxes_;
  std::function<void()> close_box_;
};

TEST_F(NetworkInspectionTest, OfflineTheBoxShowsWithinTheDailyCapAndTheInterval) {
  EXPECT_FALSE(Check());
  EXPECT_EQ(boxes_, std::vector<std::string>{"FSLanguage37/FSLanguage36"});
  EXPECT_EQ(StoredCount(), 1);
  EXPECT_EQ(actions_, 0);
  wall_clock_->AdvanceMilliseconds(30000);
  CloseBox();
  EXPECT_EQ(actions_, 1);

  // The interval counts from the close.
  wall_clock_->AdvanceMilliseconds(59000);
  // Only 59 of the 60 seconds have passed since the close. Counted from the opening it would be
  // 89, and a box would show here.
  EXPECT_TRUE(Check());
  wall_clock_->AdvanceMilliseconds(1000);
  EXPECT_FALSE(Check());
  EXPECT_EQ(StoredCount(), 2);
  CloseBox();

  // The cap of two is reached for today.
  wall_clock_->AdvanceMilliseconds(3600000);
  // An hour is far beyond the interval, so the cap alone holds the box back. The four actions are
  // two from closing boxes and two that ran at once.
  EXPECT_TRUE(Check());
  EXPECT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(actions_, 4);
}

TEST_F(NetworkInspectionTest, OnlineOrSwitchedOffTheActionRunsAtOnceAndNothingIsCounted) {
  online_ = true;
  EXPECT_TRUE(Check());
  EXPECT_TRUE(Check());
  EXPECT_EQ(StoredCount(), 0);
  // Going offline right away still shows a box: being online never moved the interval.
  online_ = false;
  EXPECT_FALSE(Check());
  CloseBox();

  network_inspection_const::NetworkInspectionSwitch = 0;
  Manager().InitData();
  // Ten minutes clear the interval and only one of the two daily boxes is used, so the switch
  // alone explains why no box shows.
  wall_clock_->AdvanceMilliseconds(600000);
  EXPECT_TRUE(Check());
  EXPECT_EQ(boxes_.size(), 1u);
}

TEST_F(NetworkInspectionTest, WithoutAMessageBoxTheActionStillRunsOnce) {
  NetworkInspectionHooks hooks;
  hooks.is_reachable = [] { return false; };
  Manager().SetHooks(hooks);
  EXPECT_TRUE(Check());
  EXPECT_EQ(actions_, 1);
}

class RecordingTipBoxView final : public INetWorkTipBoxView {
 public:
  void ShowQuestion(bool show_close_button) override {
    calls.push_back(show_close_button ? "question+close" : "question");
  }
  void ShowWaiting() override { calls.push_back("waiting"); }
  void Close() override { calls.push_back("close"); }
  std::vector<std::string> calls;
};

TEST_F(NetworkInspectionTest, TheTipBoxWaitsTwoSecondsThenAsksAgainOrClosesWhenOnline) {
  RecordingTipBoxView view;
  int closed = 0;
  NetWorkTipBox box(view, false, [&] { ++closed; });
  box.Start();
  box.OnCheckClicked();
  box.Update(1.5f);
  EXPECT_TRUE(box.IsChecking());
  // 1.5 and 0.5 seconds add up to the full wait. Still offline, the box returns to its question
  // and the close callback has not run.
  box.Update(0.5f);
  EXPECT_FALSE(box.IsChecking());
  EXPECT_EQ(view.calls, (std::vector<std::string>{"question+close", "waiting", "question+close"}));
  EXPECT_EQ(closed, 0);

  online_ = true;
  box.OnCheckClicked();
  box.Update(2.0f);
  EXPECT_EQ(view.calls.back(), "close");
  EXPECT_EQ(closed, 1);
  // The box has already closed itself, so a late click must not run the callback a second time.
  box.OnCloseClicked();
  EXPECT_EQ(closed, 1);
}

TEST_F(NetworkInspectionTest, TheTipBoxOfDisabledGamesHasNoCloseButtonAndOpensThroughTheScreens) {
  RecordingTipBoxView view;
  int closed = 0;
  NetWorkTipBox box(view, true, [&] { ++closed; });
  box.Start();
  EXPECT_EQ(view.calls, std::vector<std::string>{"question"});
  box.OnCloseClicked();
  EXPECT_EQ(closed, 1);

  bool opened_disabled = false;
  NetWorkTipBox::SetOpener([&](bool is_disable_games, std::function<void()> on_close) {
    opened_disabled = is_disable_games;
    on_close();
  });
  NetWorkTipBox::Create(true, [&] { ++closed; });
  EXPECT_TRUE(opened_disabled);
  EXPECT_EQ(closed, 2);
  // The opener captures locals of this test by reference, so it is cleared before they go out of
  // scope. With none set, Create runs the close callback itself.
  NetWorkTipBox::SetOpener(nullptr);
  NetWorkTipBox::Create(false, [&] { ++closed; });
  EXPECT_EQ(closed, 3);
}

}  // namespace
}  // namespace escape
