/*
 * Feeds text into the developer tools the way a form would and checks the effect on the player
 * data and on the preference store. SetDate takes a tool type and two strings, so parsing and
 * refusal are tested together with the change itself. The user label overrides are also set
 * directly through GMUserLabelGetters, which keeps them in the store under a GM_ prefix.
 */
#include "playerdata/devtools/GMController.h"

#include <string>

#include "PlayerDataTestSupport.h"
#include "framework/ConstGroups.h"
#include "framework/EventListener.h"
#include "platform/core/Log.h"
#include "playerdata/GameUser.h"
#include "playerdata/devtools/GMEvents.h"
#include "playerdata/devtools/GMUserLabelGetters.h"

namespace escape {
namespace {

class GMControllerTest : public PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    // The limit is a global that caps stamina gains. At 100 it leaves room for the 5 energy
    // granted below, and TearDown sets it back to 0 so that the value does not leak into other
    // tests.
    stamina_const::MaxStaminaUpperLimit = 100;
  }
  void TearDown() override {
    stamina_const::MaxStaminaUpperLimit = 0;
    PlayerDataTest::TearDown();
  }
  static GMController& Tools() { return GMController::Instance(); }
};

TEST_F(GMControllerTest, TheTableHasTheSixToolsInOrder) {
  const std::vector<GMInfo>& rows = Tools().GameInfo();
  // Asserted rather than expected, because the rows are indexed up to 5 afterwards.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].Type, GMType::Prop);
  EXPECT_EQ(rows[0].InputTitle2, "Change Count");
  EXPECT_NE(rows[0].Des.find("改变道具数量\nPropType:\nMoney = 0\nStar = 1"), std::string::npos);
  EXPECT_EQ(rows[3].Type, GMType::ClearAccount);
  EXPECT_EQ(rows[3].InputTitle2, "");
  EXPECT_EQ(rows[4].Type, GMType::SetUserLabel);
  EXPECT_NE(rows[4].Des.find("region|"), std::string::npos);
  EXPECT_EQ(rows[5].Title, "清除设置的用户标签");
}

TEST_F(GMControllerTest, StarsGoToTheBagAndTheTotalOtherPropsOnlyToTheBag) {
  const int stars = DB::GameBag().GetPropCount(PropType::Star);
  const int total = DB::GameUser().TotalStars();
  const int energy = DB::GameBag().GetPropCount(PropType::Energy);
  Tools().SetDate(GMType::Prop, "1", "5");
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Star), stars + 5);
  EXPECT_EQ(DB::GameUser().TotalStars(), total + 5);
  // Spaces around either number are accepted: the two texts read as prop 2, which is Energy, and a
  // count of 5.
  Tools().SetDate(GMType::Prop, " 2", "5 ");
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Energy), energy + 5);
  EXPECT_EQ(DB::GameUser().TotalStars(), total + 5);
  EXPECT_EQ(store_.GetInt("GameBag.props.Star", -1), stars + 5);
}

TEST_F(GMControllerTest, TextThatIsNoNumberChangesNothingAndIsLogged) {
  // One SetDate call that must leave the store as it was; logged tells whether the wrong-number
  // error is expected as well.
  struct Case {
    GMType type;
    const char* input1;
    const char* input2;
    bool logged;
  };
  // Prop and Level report text they cannot read, including empty text and a number with a trailing
  // letter. The last three rows change nothing and log no such error.
  const Case cases[] = {
      {GMType::Prop, "1", "five", true},   {GMType::Prop, "x", "5", true},
      {GMType::Prop, "", "", true},        {GMType::Level, "7a", "", true},
      {GMType::Level, "", "", true},       {GMType::Ad, "off", "", false},
      {GMType::DiffLevel, "3", "", false}, {GMType::SetUserLabel, "region", "US", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input1);
    // Comparing the whole store, not just the key concerned, also catches a stray write elsewhere.
    const nlohmann::json before = DumpStore(store_);
    platform::ScopedLogCapture capture;
    Tools().SetDate(c.type, c.input1, c.input2);
    EXPECT_EQ(DumpStore(store_), before);
    EXPECT_EQ(capture.Contains(platform::LogLevel::Error, "输入的数值不正确"), c.logged);
  }
}

TEST_F(GMControllerTest, LevelAndAdSwitchAreStored) {
  Tools().SetDate(GMType::Level, "42", "");
  EXPECT_EQ(DB::GameUser().Level(), 42);
  // Zero means no ads. The negative number below switches them on again, so the test is for zero
  // and not for a positive value.
  Tools().SetDate(GMType::Ad, "0", "");
  EXPECT_TRUE(DB::GameUser().NoAd());
  Tools().SetDate(GMType::Ad, "-3", "");
  EXPECT_FALSE(DB::GameUser().NoAd());
  Start();
  EXPECT_EQ(DB::GameUser().Level(), 42);
}

TEST_F(GMControllerTest, OverridesOfKnownKeysAreStoredAndClearedUnknownOnesRefused) {
  EXPECT_TRUE(GMUserLabelGetters::SetGmUserLabel("region", "US"));
  EXPECT_EQ(store_.GetString("GM_region"), "US");
  EXPECT_FALSE(GMUserLabelGetters::SetGmUserLabel("no_such_label", "1"));
  EXPECT_FALSE(store_.HasKey("GM_no_such_label"));
  // Counts the change events: clearing the single override has to announce itself exactly once.
  int changes = 0;
  EventListener listener;
  listener.AddListen<GM_UserLabelChangeEvent>([&changes](const GM_UserLabelChangeEvent&) { ++changes; });
  Tools().SetDate(GMType::ClearSetUserLabel, "", "");
  EXPECT_FALSE(store_.HasKey("GM_region"));
  EXPECT_EQ(changes, 1);
  listener.Dispose();
}

}  // namespace
}  // namespace escape
