/*
 * Runs the home page's start chain over fake entrances and compares the order of its calls.
 * Entrances are added to a test page first; adding the content component then starts the chain,
 * which refreshes them twice and goes through animations, guides and pop-ups while the mask covers
 * the page. The entrances write to one shared journal, so the order across them shows too. Engine
 * time drives the chain, so each test runs the home for some seconds before it reads the journal.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeScene.h"
#include "meta/home/IMainSceneEntrance.h"
#include "platform/task/TaskAwaitables.h"
#include "startup/home/SceneMainContent.h"
#include "startup/home/SceneMainSideButtonChild.h"

namespace escape {
namespace {

using Journal = std::vector<std::string>;

// An entrance that writes what the chain asks of it; a held guide or pop-up answers when the test says.
class FakeEntrance final : public platform::Component, public IMainSceneEntrance {
 public:
  FakeEntrance(MainSceneEntranceType type, Journal& journal) : type_(type), journal_(journal) {}

  MainSceneEntranceType EntranceType() const override { return type_; }
  platform::GameObject& Root() override { return GetGameObject(); }
  bool IsActive() const override { return active; }
  void Init(ISceneMainContent& /*content*/) override { Note("init"); }
  platform::Task AddAnimation(std::function<void()> /*completed*/) override {
    // Noted before the wait, so the journal holds the order in which the animations begin, not the
    // one in which they end.
    Note("add");
    co_await platform::WaitSeconds(0.5);
  }
  void Guide(std::function<void()> completed) override {
    Note("guide");
    // The cast gives both arms the type void. A held callback is stored and not called, which
    // leaves the chain waiting at this guide.
    hold_guide ? void(held_guide = std::move(completed)) : completed();
  }
  void AutoEject(std::function<void(bool)> completed) override {
    Note("eject");
    completed(is_break);
  }

  bool active = true;
  bool is_break = false;
  bool hold_guide = false;
  std::function<void()> held_guide;

 private:
  void Note(const char* what) {
    journal_.push_back(std::string(what) + " " + std::string(MainSceneEntranceTypeName(type_)));
  }

  MainSceneEntranceType type_;
  Journal& journal_;
};

class HomeChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.BootHome());
    home.Run(1.0);
  }

  FakeEntrance& Add(MainSceneEntranceType type) {
    platform::GameObject& child = home.engine.CreateObject(std::string(MainSceneEntranceTypeName(type)));
    child.SetParent(&page, false);
    return *child.AddComponent<FakeEntrance>(type, journal);
  }
  SceneMainContent& Start() {
    content = page.AddComponent<SceneMainContent>();
    return *content;
  }
  std::vector<std::string> Without(const char* prefix) const {
    std::vector<std::string> kept;
    for (const std::string& line : journal) {
      if (line.rfind(prefix, 0) != 0) {
        kept.push_back(line);
      }
    }
    return kept;
  }
  bool MaskShown() const { return testing::Required(AppMainScene::Mask()).ActiveSelf(); }

  testing::HomeScene home;
  // Built from the engine inside the scene, so it has to be declared after home.
  platform::GameObject& page = home.engine.CreateObject("TestPage");
  SceneMainContent* content = nullptr;
  Journal journal;
};

TEST_F(HomeChainTest, TheChainRefreshesTwiceThenRunsAnimationsGuidesAndPopUpsInTheirOrders) {
  Add(MainSceneEntranceType::HomeBattlePass);
  Add(MainSceneEntranceType::PigBank);
  Add(MainSceneEntranceType::Gift);
  SceneMainContent& chain = Start();
  home.Run(0.1);
  EXPECT_TRUE(MaskShown());
  home.Run(2.0);
  // The refreshes follow the order of adding, the animations do not: PigBank comes before
  // HomeBattlePass, though it was added second. Gift is refreshed but has no place in the later
  // stages, and only HomeBattlePass is guided.
  EXPECT_EQ(journal, (Journal{"init HomeBattlePass", "init PigBank", "init Gift", "init HomeBattlePass",
                              "init PigBank", "init Gift", "add PigBank", "add HomeBattlePass",
                              "guide HomeBattlePass", "eject PigBank", "eject HomeBattlePass"}));
  EXPECT_TRUE(chain.IsInit());
  EXPECT_FALSE(MaskShown());
}

TEST_F(HomeChainTest, AnInactivePiggyBankIsSkippedForItsAnimationButStillAskedToPopUp) {
  Add(MainSceneEntranceType::PigBank).active = false;
  Start();
  home.Run(2.0);
  EXPECT_EQ(Without("init"), (Journal{"eject PigBank"}));
}

TEST_F(HomeChainTest, AnEntranceBeyondItsCollapsedColumnSkipsItsAnimationAndGuide) {
  FakeEntrance& pass = Add(MainSceneEntranceType::HomeBattlePass);
  // This marks the entrance as out of sight in its column; its object stays active, and the pop-up
  // is still asked for.
  pass.GetGameObject().AddComponent<SceneMainSideButtonChild>()->SetIsVisually(false);
  Start();
  home.Run(2.0);
  EXPECT_EQ(Without("init"), (Journal{"eject HomeBattlePass"}));
}

TEST_F(HomeChainTest, APopUpThatBreaksSkipsTheRestButTheChainStillEnds) {
  // PigBank's pop-up comes first and reports a break, so HomeBattlePass, which would be next, is
  // never asked.
  Add(MainSceneEntranceType::PigBank).is_break = true;
  Add(MainSceneEntranceType::HomeBattlePass);
  SceneMainContent& chain = Start();
  home.Run(2.0);
  EXPECT_EQ(Without("init"),
            (Journal{"add PigBank", "add HomeBattlePass", "guide HomeBattlePass", "eject PigBank"}));
  EXPECT_TRUE(chain.IsInit());
  EXPECT_FALSE(MaskShown());
}

TEST_F(HomeChainTest, TheChainWaitsForAGuideAndAChainStoppedByDisablingRunsAgainOnEnable) {
  FakeEntrance& pass = Add(MainSceneEntranceType::HomeBattlePass);
  pass.hold_guide = true;
  SceneMainContent& chain = Start();
  home.Run(2.0);
  EXPECT_TRUE(chain.IsChainRunning());
  EXPECT_TRUE(MaskShown());
  // The guide's callback is never called, so it is disabling the page that ends this run; enabling
  // it starts the chain afresh.
  page.SetActive(false);
  EXPECT_FALSE(MaskShown()) << "a stopped chain lifts the cover";
  pass.hold_guide = false;
  page.SetActive(true);
  home.Run(2.0);
  EXPECT_TRUE(chain.IsInit());
  EXPECT_FALSE(MaskShown());
  EXPECT_EQ(Without("init").back(), "eject HomeBattlePass");
}

TEST_F(HomeChainTest, WithoutTheMainLayerShownGuidesAndPopUpsAreLeftOut) {
  Add(MainSceneEntranceType::HomeBattlePass);
  home.shell.Close();
  // One frame passes between the close and the start of the chain, so the chain finds the main
  // layer gone.
  home.engine.Step(1.0 / 60.0);
  SceneMainContent& chain = Start();
  home.Run(2.0);
  EXPECT_EQ(Without("init"), (Journal{"add HomeBattlePass"}));
  EXPECT_TRUE(chain.IsInit());
}

}  // namespace
}  // namespace escape
