/*
 * Plays through the real home shell, booted from the packages, and checks its tabs, start button,
 * energy counter and settings. Tests set the player's data, enter home again so that a new page
 * reads it, tap buttons through their components and then read labels, active states and recorded
 * events. Effects that leave the home are caught on the way: start requests in a log capture,
 * analytics in the scene's events, addresses in a recorder. The events are recorded from the boot
 * on, so counts include what booting sent.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeScene.h"
#include "framework/AudioManager.h"
#include "framework/EventSender.h"
#include "framework/MultilingualManager.h"
#include "framework/PrefsStorageManager.h"
#include "meta/IBattlePassState.h"
#include "meta/StaminaManager.h"
#include "meta/battlepass/BattlePassEvents.h"
#include "platform/core/Log.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/system/UrlOpener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameUser.h"
#include "playerdata/UserInfo.h"
#include "playerdata/UserSetting.h"
#include "startup/home/PropStamina.h"
#include "startup/home/SceneMainContent.h"
#include "startup/settings/SettingPanel.h"

namespace escape {
namespace {

class HomeShellTest : public ::testing::Test {
 protected:
  // The boot leaves the home tab open and has already recorded one click event for it.
  void SetUp() override { ASSERT_TRUE(home.BootHome()); }

  // The level flow is not wired in these tests: each start request is refused with a line naming it.
  static std::size_t StartRequests(const platform::ScopedLogCapture& log) {
    // Only lines logged while the capture lives are counted, so a test makes it just before the
    // tap it wants to measure.
    const auto& entries = log.Sink().Entries();
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const auto& entry) {
      return entry.message.find("StartGame_FromMain") != std::string::npos;
    }));
  }
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(home.events.begin(), home.events.end(), event));
  }
  bool MarkShown(const char* tab) const {
    return testing::Required(
               home.Shell().GetGameObject().FindChild(std::string("BottomBar/Tabs/") + tab + "/CheckMark"))
        .ActiveSelf();
  }
  std::string TabText(const char* tab) const {
    const platform::GameObject& label = testing::Required(
        home.Shell().GetGameObject().FindChild(std::string("BottomBar/Tabs/") + tab + "/Label"));
    return testing::Required(label.GetComponent<platform::Label>()).Text();
  }
  // Leaves home for another tab and comes back: the home page is made anew.
  void EnterHomeAgain() {
    // A frame runs between the two choices so that the old page is really gone, and the last
    // second gives the new page's start chain time to end.
    home.Shell().SelectTab(0);
    home.engine.Step(1.0 / 60.0);
    home.Shell().SelectTab(AppMainScene::kHomeTab);
    home.Run(1.0);
  }

  testing::HomeScene home;
};

TEST_F(HomeShellTest, TabsMakeTheirPagesAnewAndTheBarFollowsTheChosenTab) {
  EXPECT_EQ(home.Shell().CurContentIndex(), 1);
  EXPECT_EQ(home.Page().Name(), "HomePage");
  EXPECT_TRUE(MarkShown("Home"));
  EXPECT_FALSE(MarkShown("Shop"));
  EXPECT_EQ(Count("Home_Button_Click Type=Home"), 1);
  // A weak handle tells whether the page object still exists without keeping it alive.
  const platform::WeakHandle<platform::GameObject> first = home.Page().Handle();

  // The tabs are numbered 0 for the shop, 1 for home and 2 for the settings; home is already
  // shown, so this choice neither replaces the page nor sends an event.
  home.Shell().SelectTab(1);
  home.engine.Step(1.0 / 60.0);
  EXPECT_TRUE(first.IsAlive()) << "choosing the shown tab changes nothing";
  EXPECT_EQ(Count("Home_Button_Click Type=Home"), 1);

  home.Shell().SelectTab(0);
  home.engine.Step(1.0 / 60.0);
  EXPECT_FALSE(first.IsAlive());
  EXPECT_EQ(home.Page().Name(), "ShopPage");
  EXPECT_TRUE(MarkShown("Shop"));
  EXPECT_FALSE(MarkShown("Home"));
  EXPECT_FALSE(testing::Required(home.Shell().GetGameObject().FindChild("BgImage")).ActiveSelf());
  // The shop shows BgImage2 in place of BgImage; going home at the end has to bring BgImage back.
  EXPECT_TRUE(testing::Required(home.Shell().GetGameObject().FindChild("BgImage2")).ActiveSelf());
  EXPECT_EQ(Count("Home_Button_Click Type=Shop"), 1);
  EXPECT_EQ(Count("Pop_Store_Open Icon=Home"), 1);

  home.Shell().SelectTab(2);
  home.engine.Step(1.0 / 60.0);
  EXPECT_EQ(home.Page().Name(), "SettingPage");
  EXPECT_EQ(Count("Home_Button_Click Type=Setting"), 1);
  home.Shell().SelectTab(1);
  home.engine.Step(1.0 / 60.0);
  EXPECT_EQ(home.Page().Name(), "HomePage");
  EXPECT_TRUE(testing::Required(home.Shell().GetGameObject().FindChild("BgImage")).ActiveSelf());
}

TEST_F(HomeShellTest, TheStartChainCoversHomeUntilItHasRunThroughAndTheShellClosesForALevel) {
  auto& content = testing::Required(home.Page().GetComponent<SceneMainContent>());
  platform::GameObject& mask = testing::Required(AppMainScene::Mask());
  // BootHome waits only until the page exists, so the chain may or may not be done by now; the
  // cover can be expected only while it still runs.
  if (!content.IsInit()) {
    EXPECT_TRUE(mask.ActiveSelf());
  }
  home.Run(1.0);
  EXPECT_TRUE(content.IsInit());
  EXPECT_FALSE(mask.ActiveSelf());
  // The page's entrances that take part: the start button and the start panel; no ad was shown yet, so the
  // no-ads icon stays hidden.
  EXPECT_NE(content.GetEntrance(MainSceneEntranceType::LevelStartButton), nullptr);
  EXPECT_NE(content.GetEntrance(MainSceneEntranceType::GameStartPanel), nullptr);
  EXPECT_FALSE(home.PageChild("LeftColumn/Buttons/NoAds").ActiveSelf());
  EXPECT_TRUE(home.shell.IsOpen());
  home.shell.Close();
  home.engine.Step(1.0 / 60.0);
  EXPECT_FALSE(home.shell.IsOpen());
  EXPECT_EQ(AppMainScene::Instance(), nullptr);
}

TEST_F(HomeShellTest, OneTapOnTheStartButtonAsksForOneStartEvenAfterSeveralHomeEntries) {
  home.Run(1.0);
  // The second entry would show up as a doubled event or start request if the first page's click
  // handlers were still listening.
  EnterHomeAgain();
  auto& start = home.PageComponent<CustomButton>("StartPanel/StartButton");
  platform::ScopedLogCapture log;
  testing::HomeScene::Tap(start);
  EXPECT_EQ(Count("Home_Button_Click Type=start"), 1);
  EXPECT_EQ(StartRequests(log), 1u);
}

TEST_F(HomeShellTest, TrackedHomeButtonsSendTheirTypeOnEachClick) {
  home.Run(1.0);
  testing::HomeScene::Tap(home.PageComponent<CustomButton>("TopBar/Energy"));
  testing::HomeScene::Tap(home.PageComponent<CustomButton>("TopBar/Energy"));
  EXPECT_EQ(Count("Home_Button_Click Type=Energy"), 2);
}

TEST_F(HomeShellTest, WithoutStaminaTheStartButtonOpensTheStaminaScreenWhichStartsTheLevelOnceFilled) {
  DB::GameUser().SetLevel(20);
  // Level 20 with no energy is the case in which a tap cannot start the level; at level 2 stamina
  // is unlimited, as the counter's test below shows.
  DB::GameBag().SetPropCount(PropType::Energy, 0);
  std::vector<std::function<void()>> opened;
  // The screen is replaced by a function that keeps the callback it is given, so the test itself
  // decides when the stamina arrives.
  HomeScreenSeams::SetStaminaBuy(
      [&](std::function<void()> on_got_stamina) { opened.push_back(on_got_stamina); });
  EnterHomeAgain();
  platform::ScopedLogCapture log;
  testing::HomeScene::Tap(home.PageComponent<CustomButton>("StartPanel/StartButton"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(StartRequests(log), 0u);
  // Calling it plays the arrival of stamina: the start held back before is now requested, without
  // a second tap.
  opened[0]();
  EXPECT_EQ(StartRequests(log), 1u);
  // The energy counter's add button opens the same screen, without a start.
  testing::HomeScene::Tap(home.PageComponent<CustomButton>("TopBar/Energy"));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_FALSE(opened[1]);
}

TEST_F(HomeShellTest, TheStartPanelShowsTheCurrentLevelAndTheFourAfterIt) {
  DB::GameUser().SetLevel(10);
  EnterHomeAgain();
  EXPECT_EQ(home.PageComponent<platform::Label>("StartPanel/StartButton/Text").Text(), "Level 10");
  for (int i = 0; i < 5; ++i) {
    const std::string node = "StartPanel/Levels/Node" + std::to_string(i);
    EXPECT_TRUE(home.PageChild(node).ActiveSelf()) << node;
    // Level 10 fills the nodes with 10 to 14; node 0 is the current level and shows the skeleton
    // where the four others show an icon.
    EXPECT_EQ(home.PageComponent<platform::Label>(node + "/Number").Text(), std::to_string(10 + i));
    EXPECT_EQ(home.PageChild(node + "/Icon").ActiveSelf(), i > 0) << node;
    EXPECT_EQ(home.PageChild(node + "/Skeleton").ActiveSelf(), i == 0) << node;
  }
  const auto& skeleton = home.PageComponent<platform::SkeletonAnimation>("StartPanel/Levels/Node0/Skeleton");
  EXPECT_FALSE(skeleton.Skin().empty());
  EXPECT_EQ(skeleton.CurrentAnimation(0), "animation");
}

TEST_F(HomeShellTest, TheEnergyCounterFollowsTheStaminaState) {
  struct Case {
    const char* name;
    int level;
    int energy;
    bool infinite;
    bool countdown;
    bool add_icon;
  };
  // The maximum is 5 here, so 5 is full with no countdown, 4 starts the countdown, and 0 also
  // brings up the add icon. In the unlimited level the count gives way to the infinite sign.
  const std::vector<Case> cases = {
      {"in an unlimited level", 2, 5, true, false, false},
      {"full", 20, 5, false, false, false},
      {"one spent", 20, 4, false, true, false},
      {"empty", 20, 0, false, true, true},
  };
  for (const Case& c : cases) {
    DB::GameUser().SetLevel(c.level);
    DB::GameBag().SetPropCount(PropType::Energy, c.energy);
    EnterHomeAgain();
    auto& energy = home.PageComponent<PropStamina>("TopBar/Energy");
    energy.Redraw();
    home.engine.Step(1.0 / 60.0);
    EXPECT_EQ(home.PageChild("TopBar/Energy/Infinite").ActiveSelf(), c.infinite) << c.name;
    EXPECT_EQ(home.PageChild("TopBar/Energy/Count").ActiveSelf(), !c.infinite) << c.name;
    EXPECT_EQ(home.PageChild("TopBar/Energy/Countdown").ActiveSelf(), c.countdown) << c.name;
    EXPECT_EQ(home.PageChild("TopBar/Energy/Add").ActiveSelf(), c.add_icon) << c.name;
    if (!c.infinite) {
      EXPECT_EQ(home.PageComponent<platform::Label>("TopBar/Energy/Count").Text(),
                std::to_string(c.energy) + "/5")
          << c.name;
    }
    if (c.countdown) {
      const std::string text = home.PageComponent<platform::Label>("TopBar/Energy/Countdown").Text();
      // The time left depends on when the label was drawn, so only the length of the form mm:ss is
      // checked, five characters.
      EXPECT_EQ(text.size(), 5u) << c.name << ": " << text;
    }
  }
  // 1799 is 29 * 60 + 59. A full hour adds a third part in front, and zero still gives two parts.
  EXPECT_EQ(PropStamina::CountdownText(1799), "29:59");
  EXPECT_EQ(PropStamina::CountdownText(3600), "01:00:00");
  EXPECT_EQ(PropStamina::CountdownText(0), "00:00");
}

TEST_F(HomeShellTest, TheEnergyCounterFollowsTheBoughtPassAndItsEnd) {
  struct Pass final : IBattlePassState {
    bool IsOpenAndBought() const override { return bought; }
    bool bought = false;
  } pass;
  // The manager is handed a pointer to a local object, so the last line sets it back to null
  // before that object goes.
  StaminaManager::SetBattlePass(&pass);
  DB::GameUser().SetLevel(20);
  DB::GameBag().SetPropCount(PropType::Energy, 3);
  EnterHomeAgain();
  const auto count = [&] { return home.PageComponent<platform::Label>("TopBar/Energy/Count").Text(); };
  ASSERT_EQ(count(), "3/5");
  pass.bought = true;
  // The event is only scheduled here, so the label is read after the frame that follows.
  EventSender::ScheduleEvent<BattlePassBoughtEv>(nullptr);
  home.engine.Step(1.0 / 60.0);
  // Taken while the pass is bought, since the maximum falls back once the pass ends.
  const std::string with_pass = "3/" + std::to_string(StaminaManager::Instance().GetMaxStaminaRecover());
  ASSERT_NE(with_pass, "3/5") << "the pass raises the maximum";
  EXPECT_EQ(count(), with_pass);
  pass.bought = false;
  EventSender::ScheduleEvent<BattlePassTimeEndEvent>(nullptr);
  home.engine.Step(1.0 / 60.0);
  EXPECT_EQ(count(), "3/5");
  StaminaManager::SetBattlePass(nullptr);
}

TEST_F(HomeShellTest, SoundAndLanguageChangeAtOnceAndAreKept) {
  home.Shell().SelectTab(2);
  home.Run(0.1);
  auto& sound = home.PageComponent<CustomButton>("Sound/Switch");
  ASSERT_TRUE(sound.Interactable());
  testing::HomeScene::Tap(sound);
  // The switch shows that sound is off by not being interactable, so a further tap would go
  // through UnClickSelf.
  EXPECT_FALSE(sound.Interactable());
  EXPECT_FALSE(AudioManager::Instance().IsSoundOpen());
  EXPECT_FALSE(DB::UserSetting().MusicAndSound()) << "stored at once, so a killed process keeps it";

  testing::HomeScene::Tap(home.PageComponent<CustomButton>("Language/Down"));
  EXPECT_TRUE(home.PageChild("Language/List").ActiveSelf());
  platform::GameObject& scroll = home.PageChild("Language/List/Scroll");
  ASSERT_EQ(scroll.ChildCount(), 2u);
  // Child 0 is English, the current language, and child 1 Spanish. Choosing English leaves the
  // list open; choosing Spanish closes it and changes the texts at once.
  auto& spanish = testing::Required(testing::Required(scroll.Child(1)).GetComponent<CustomButton>());
  auto& english = testing::Required(testing::Required(scroll.Child(0)).GetComponent<CustomButton>());
  testing::HomeScene::Tap(english);
  EXPECT_TRUE(home.PageChild("Language/List").ActiveSelf()) << "the current language changes nothing";
  testing::HomeScene::Tap(spanish);
  EXPECT_FALSE(home.PageChild("Language/List").ActiveSelf());
  EXPECT_EQ(MultilingualManager::Instance().LanguageName(), "Spanish");
  // Texts already on screen change in place: the tab, the title and the name of the current
  // language.
  EXPECT_EQ(TabText("Shop"), "Tienda");
  EXPECT_EQ(home.PageComponent<platform::Label>("Title").Text(), "Ajustes");
  EXPECT_EQ(home.PageComponent<platform::Label>("Language/Down/Current").Text(), "Español");
  EXPECT_EQ(PrefsStorageManager::GetString(MultilingualManager::kStoredChoiceKey, ""), "Spanish");

  home.Shell().SelectTab(1);
  home.Run(1.0);
  EXPECT_FALSE(DB::UserSetting().MusicAndSound());
  // This page is made after the switch, so new labels are shown to get the chosen language too.
  EXPECT_EQ(home.PageComponent<platform::Label>("StartPanel/StartButton/Text").Text(), "Nivel 1");
  // A new process reads the stored choice.
  MultilingualManager::ResetInstance();
  EXPECT_EQ(MultilingualManager::Instance().LanguageName(), "Spanish");
}

TEST_F(HomeShellTest, TheLinksAndTheFeedbackMailGoThroughTheAddressOpener) {
  std::vector<std::string> opened;
  platform::UrlOpener::SetRecorder([&](const std::string& url) { opened.push_back(url); });
  home.Shell().SelectTab(2);
  home.Run(0.1);
  EXPECT_EQ(home.PageComponent<platform::Label>("Version").Text().rfind("Version:", 0), 0u);
  auto& panel = testing::Required(home.Page().GetComponent<SettingPanel>());
  EXPECT_EQ(panel.MailAddress().find("UID:"), std::string::npos) << "no user id, no UID line";
  DB::UserInfo().SetUserID("U123");
  // The id is read at each call, so the line appears in the same panel once the id is set; the
  // newlines show that it stands on a line of its own.
  EXPECT_NE(panel.MailAddress().find("\nUID:U123\n"), std::string::npos);
  testing::HomeScene::Tap(home.PageComponent<CustomButton>("Links/Privacy"));
  testing::HomeScene::Tap(home.PageComponent<CustomButton>("Links/Terms"));
  testing::HomeScene::Tap(home.PageComponent<CustomButton>("Links/Contact"));
  // The recorder writes into a local vector, so it is removed before the ASSERT, which may leave
  // the test early.
  platform::UrlOpener::SetRecorder(nullptr);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], "https://example.com/privacy");
  EXPECT_EQ(opened[1], "https://example.com/terms");
  EXPECT_EQ(opened[2].rfind("mailto:feedback@example.com?subject=Escape(", 0), 0u) << opened[2];
  EXPECT_EQ(opened[2].find_first_of(" \n"), std::string::npos) << "spaces and line breaks are encoded";
  // %20 is a space and %0A a line break, while the slash stays as it is.
  EXPECT_NE(opened[2].find("My%20Suggestion/Feedback%20is%0A%0A"), std::string::npos);
  // The last letter is two bytes in UTF-8, C3 A9, and each is escaped by itself. The percent sign
  // becomes %25, so text that is already escaped would be escaped again.
  EXPECT_EQ(SettingPanel::NormaliseUri("a b%c\u00e9"), "a%20b%25c%C3%A9");
}

}  // namespace
}  // namespace escape
