/*
 * Checks the exact text and order of the analytics calls that the event catalogue makes. Each test
 * seeds the tables, the screen context and the player records, calls the event methods, then
 * compares the recorded lines with one expected list. Since parameters are compared as JSON text,
 * a changed key order or number format fails a test just as a missing event does. Some state
 * carries over between calls, such as the ad place and the app-open count, so the order of the
 * calls within a test matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsTestBed.h"
#include "adsanalytics/catalogue/ItemTrack.h"
#include "adsanalytics/catalogue/OpenAppTrack.h"
#include "framework/ConstGroups.h"
#include "platform/core/ManualWallClock.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameUser.h"
#include "playerdata/UserTrack.h"

namespace escape::test {
namespace {

using Lines = std::vector<std::string>;

// One golden table per group of the catalogue: what reaches the services, in order, with every parameter.
class CatalogueTest : public AnalyticsTest {
 protected:
  // The base fixture is set up before the player record is written. Level 3 and the 42 of the
  // level config come back in the expected lines as Level_ID and LevelMap.
  void SetUp() override {
    AnalyticsTest::SetUp();
    DB::GameUser().SetLevel(3);
    events_.SetLevelConfig({1, 42});
  }
  // The lines sent since the last call.
  Lines Take() {
    // Copies the lines before clearing the recorder, so a second Take in the same test shows just
    // the newer calls.
    Lines lines = Sent();
    side_.ClearCalls();
    return lines;
  }
};

TEST_F(CatalogueTest, AppStartOfAFreshInstallationThenASecondStartTheSameDay) {
  // The second argument is the zone offset in seconds. Two hours give the LoginTime of 02:00:00
  // and the Local_Zone_Offset of 2 expected below.
  platform::ManualWallClock clock(platform::ManualWallClock::kDefaultStartUtcMilliseconds, 2 * 3600);
  tables_.facebook_names = {"fb_First"};
  // The row's first number selects the service; 3 goes to AppsFlyer here. {0} is replaced by the
  // count, and the closing list holds the counts that fire. The first start therefore sends
  // af_login_1, with empty parameters because the row names none, and the second start, at count
  // 2, sends nothing from this row.
  tables_.count_triggers = {{3, 1, "", "", "af_login_{0}", "", false, {1}}};
  OpenAppTrack open_app(events_, clock);
  // Must run before open_app.Track: fb_First goes out only while the app-open count is still zero,
  // and Track raises that count.
  events_.InitTrackEventData();
  open_app.Track();
  EXPECT_EQ(
      Take(),
      (Lines{
          "FacebookSDK.logAppEvent(\"fb_First\")",
          "ThinkingAnalyticsSDK.track(\"LoginDaily_Firstday\", {\"Day\":1})",
          "FirebaseSDK.logEvent(\"LoginDaily_Firstday\", {\"Day\":1})",
          "ThinkingAnalyticsSDK.track(\"Start_Login\", {\"FirstBegin\":true,\"IsNew\":true})",
          "FirebaseSDK.logEvent(\"Start_Login\", {\"FirstBegin\":true,\"IsNew\":true})",
          "ThinkingAnalyticsSDK.track(\"User_Base_Information\", "
          "{\"AdFree\":false,\"UserId\":\"\",\"DeviceId\":\"device-1\","
          "\"GameVersion\":\"1.2.3\",\"OperatingSystem\":\"Android "
          "14\",\"DeviceModel\":\"Pixel\",\"ResourceVersion\":7,"
          "\"Level_ID\":3,\"IsNew\":true})",
          "ThinkingAnalyticsSDK.userSet({\"LoginType\":\"app\",\"OpenNum\":1,\"PlayDays\":1,\"NowVersion\":"
          "\"1.2.3\","
          "\"MaxLevel\":3,\"Music\":\"true\",\"Sound\":\"true\",\"Haptics\":\"true\",\"ResourceVersion\":7})",
          "ThinkingAnalyticsSDK.userSetOnce({\"LoginTime\":\"2026-01-01 02:00:00\",\"GameVersion\":\"1.2.3\","
          "\"PhoneModel\":\"Pixel\",\"OSVersion\":\"Android 14\",\"Local_Zone_Offset\":2})",
          "AppsflyerSDK.sendEvent(\"af_login_1\", {})",
      }));
  // Local time is 02:00 at this point, yet the stored digits read 00:00:00 for the day.
  EXPECT_EQ(DB::UserTrack().BuyInterval(), "20260101000000");

  // One hour later it is 03:00 local time on the same date, so this start raises OpenNum to 2 but
  // leaves PlayDays at 1.
  clock.AdvanceMilliseconds(3600 * 1000);
  events_.InitTrackEventData();
  open_app.Track();
  // Compared with the first start, fb_First, LoginDaily_Firstday, the userSetOnce line and
  // af_login_1 are gone. FirstBegin turns false while IsNew stays true, so the two flags must not
  // be derived from one another.
  EXPECT_EQ(
      Take(),
      (Lines{
          "ThinkingAnalyticsSDK.track(\"Start_Login\", {\"FirstBegin\":false,\"IsNew\":true})",
          "FirebaseSDK.logEvent(\"Start_Login\", {\"FirstBegin\":false,\"IsNew\":true})",
          "ThinkingAnalyticsSDK.track(\"User_Base_Information\", "
          "{\"AdFree\":false,\"UserId\":\"\",\"DeviceId\":\"device-1\","
          "\"GameVersion\":\"1.2.3\",\"OperatingSystem\":\"Android "
          "14\",\"DeviceModel\":\"Pixel\",\"ResourceVersion\":7,"
          "\"Level_ID\":3,\"IsNew\":true})",
          "ThinkingAnalyticsSDK.userSet({\"LoginType\":\"app\",\"OpenNum\":2,\"PlayDays\":1,\"NowVersion\":"
          "\"1.2.3\","
          "\"MaxLevel\":3,\"Music\":\"true\",\"Sound\":\"true\",\"Haptics\":\"true\",\"ResourceVersion\":7})",
      }));
}

TEST_F(CatalogueTest, LevelEvents) {
  // Level_Start tries the plain name and the name with the level number, so both entries are
  // needed to see both Facebook lines. The Firebase list holds just the numbered name.
  tables_.facebook_names = {"fb_Level", "fb_Level_3"};
  tables_.firebase_levels = {"Level_3"};
  events_.InitTrackEventData();
  // Drops whatever the initialisation sent, so that the expected list begins with Level_Start.
  side_.ClearCalls();
  events_.Level_Start();
  events_.Level_Rivive(ReviveType::Gold);
  // The fail types are sent as numbers: BombFire as 2 here and ManBomb as 4 in the close event.
  // The revive before and the victory after both carry 1, so the 2 passed here does not carry over
  // to the victory.
  events_.Level_Fail(GameFailType::BombFire);
  events_.Level_Fail_Close(LevelFailCloseResult::AdRevive, GameFailType::ManBomb);
  events_.Level_Victory();
  // The label is global state shared with other tests, so it is set for this one event and cleared
  // straight after.
  label_const::label_desc = "label-a";
  events_.Dev_Level_Start_LabelDesc();
  label_const::label_desc.clear();
  // The arguments arrive as TriggerCollection 1, TriggerColor 5, TriggerNum 3 and LandingArea. The
  // landing text is passed through unchanged, trailing space included.
  events_.Swap_Operation(true, 5, 3, "Temporary:2 Target:1 ");
  // These parameters open most of the events below as one block. Changing the block in the
  // catalogue therefore changes several expected lines at once.
  const std::string common =
      "\"Level_ID\":3,\"LevelMap\":42,\"LevelGameType\":\"Difficult\",\"IsNew\":false,\"ResourceVersion\":7";
  // The percentage is the residual over the target as a fraction, not multiplied by 100: 5 / 20 =
  // 0.25.
  const std::string target =
      "\"TargetNum\":20,\"TargetResidual\":5,\"TargetResidualPercentage\":0.25,\"GemType\":3,\"SlotNum\":4";
  // Level_Start alone produces the first nine lines. The timeEvent calls start the timers whose
  // durations the SDK attaches to the later events of the same names, so they have to be sent
  // before those events. Firebase receives a shorter Level_Start with two parameters. In GemRation
  // and GemCount, 4 beside 50.00% and 2 beside 25.00% mean a total of 8; at the fail, one gem out
  // of one gives 100.00%. Both strings keep a separator after the last entry.
  EXPECT_EQ(Take(),
            (Lines{
                "ThinkingAnalyticsSDK.track(\"Level_Start\", {" + common +
                    ",\"NowItemStationplus\":0,\"NowItemRainbow\":0,\"NowItemMagnet\":0,\"NowGoldNum\":0," +
                    target + ",\"GemRation\":\"50.00% 25.00% \",\"GemCount\":\"4,2,\"})",
                "FirebaseSDK.logEvent(\"Level_Start\", {\"IsNew\":false,\"Level_ID\":3})",
                "ThinkingAnalyticsSDK.timeEvent(\"Level_Quit\")",
                "ThinkingAnalyticsSDK.timeEvent(\"Level_Victory\")",
                "ThinkingAnalyticsSDK.timeEvent(\"Level_Fail\")",
                "FacebookSDK.logAppEvent(\"fb_Level\")",
                "FacebookSDK.logAppEvent(\"fb_Level_3\")",
                "FirebaseSDK.logEvent(\"Level_3\", {\"Level\":3})",
                "AppsflyerSDK.sendEvent(\"af_level\", {\"Level\":3})",
                "ThinkingAnalyticsSDK.track(\"Level_Revive\", {" + common +
                    ",\"Type\":\"Gold\",\"GrandtotalStep\":0,\"FailNum\":0,\"ReviveNum\":0,\"WinStreak\":0,"
                    "\"FailType\":1," +
                    target + "})",
                "ThinkingAnalyticsSDK.track(\"Level_Fail\", {" + common +
                    ",\"TotalPaidNum\":0.0,\"TotalPaidTimes\":0,\"ItemStationplus\":0,\"ItemRainbow\":0,"
                    "\"ItemMagnet\":0,"
                    "\"GrandtotalStep\":0," +
                    target +
                    ",\"FailNum\":0,\"ReviveNum\":0,\"WinStreak\":0,\"FailType\":2,\"GemRation\":\"100.00% "
                    "\",\"GemCount\":\"1,\"})",
                "ThinkingAnalyticsSDK.track(\"Level_Fail_Close\", {" + common + "," + target +
                    ",\"GrandtotalStep\":0,\"ResultsFeedback\":\"AdRevive\",\"FailType\":4})",
                "ThinkingAnalyticsSDK.track(\"Level_Victory\", {" + common +
                    ",\"TotalPaidNum\":0.0,\"TotalPaidTimes\":0,\"GrandtotalStep\":0,\"FailNum\":0,"
                    "\"ReviveNum\":0,\"WinStreak\":0,"
                    "\"FailType\":1,\"ItemStationplus\":0,\"ItemRainbow\":0,\"ItemMagnet\":0,"
                    "\"GoldConsumption\":0,\"GemType\":3})",
                "ThinkingAnalyticsSDK.track(\"Dev_Victory_Label\", {\"lable_desc\":\"label-a\"})",
                "ThinkingAnalyticsSDK.track(\"Swap_Operation\", {" + common +
                    ",\"GrandtotalStep\":0,\"TriggerCollection\":1,\"TargetNum\":20,\"TargetResidual\":5,"
                    "\"TriggerColor\":5,"
                    "\"TriggerNum\":3,\"LandingArea\":\"Temporary:2 Target:1 \"})",
            }));
}

// Changes counts in the real bag as well as calling the tracker directly, so the connection
// between the bag and the analytics is tested too.
TEST_F(CatalogueTest, BagEventsFromTheBagItself) {
  tables_.facebook_names = {"fb_hammer", "fb_hammer_1"};
  // Row source 1 goes to Facebook. The first use fills {0} with 1 and sends fb_hammer_num_1 with
  // the parameter num, next to the two names that pass through the Facebook list.
  tables_.count_triggers = {{1, 5, "", "", "fb_hammer_num_{0}", "num", false, {1}}};
  events_.InitTrackEventData();
  ItemTrack items(events_);
  items.Init();
  // The tracker and this pointer are both in place before the counts change, because ModifyCount
  // is expected to report by itself.
  GameBag::SetAnalytics(&events_);
  DB::GameBag().SetPropCount(PropType::Money, 100);
  DB::GameBag().SetPropCount(PropType::StationPlus, 2);
  // Seeding the counts may send lines of its own; clearing here leaves only the effects of the
  // changes below.
  side_.ClearCalls();

  // 100 - 30 leaves 70. The new total goes out with userSet, while userAdd and Coins_Use carry the
  // spent amount as a positive 30.
  DB::GameBag().ModifyCount(PropType::Money, -30, false, RewardSource::BuyProp);
  // 2 - 1 leaves 1. The reason appears as UseType "Game" in Item_Use, but the Type of the userAdd
  // line holds the item's own label, "Stationplus".
  DB::GameBag().ModifyCount(PropType::StationPlus, -1, false, RewardSource::Game);
  // A change of zero must send nothing: the expected list goes straight from Item_Use to
  // EnergyTime.
  DB::GameBag().ModifyCount(PropType::Money, 0, false, RewardSource::Game);
  // The two numbers are the old and the new count. Timed energy reports EnergyCount 0 with
  // EnergyType "Time", and the gained 30 appears as ItemNum in Item_Get.
  items.TrackUpdateItem(PropType::EnergyTime, 0, 30, "Stores", "d-1");
  // Falling from 5 to 4 counts as a deduction. Remaining_energy is 0 in the expected line, not the
  // 4 passed here.
  items.TrackUpdateItem(PropType::Energy, 5, 4, "Game", "");
  // Rising from 4 to 6 reports the difference, 2, as EnergyCount. The empty last argument is sent
  // as Dill_ID "None".
  items.TrackUpdateItem(PropType::Energy, 4, 6, "Ads", "");
  const std::string shown = "\"Level_ID\":3,\"IsNew\":false";
  EXPECT_EQ(Take(), (Lines{
                        "ThinkingAnalyticsSDK.userSet({\"Money\":70})",
                        "ThinkingAnalyticsSDK.userAdd({\"UseMoneyNum\":30,\"Type\":\"BuyProp\"})",
                        "ThinkingAnalyticsSDK.track(\"Coins_Use\", "
                        "{\"CoinNum\":30,\"Type\":\"BuyProp\",\"ResourceVersion\":7," +
                            shown + "})",
                        "FacebookSDK.logAppEvent(\"fb_hammer\")",
                        "FacebookSDK.logAppEvent(\"fb_hammer_1\")",
                        "FacebookSDK.logAppEvent(\"fb_hammer_num_1\", {\"num\":1})",
                        "ThinkingAnalyticsSDK.userSet({\"StationPlus\":1})",
                        "ThinkingAnalyticsSDK.userAdd({\"UseStationPlusNum\":1,\"Type\":\"Stationplus\"})",
                        "ThinkingAnalyticsSDK.track(\"Item_Use\", "
                        "{\"ItemType\":\"StationPlus\",\"UseType\":\"Game\",\"ResourceVersion\":7," +
                            shown + "})",
                        "ThinkingAnalyticsSDK.userSet({\"EnergyTime\":30})",
                        "ThinkingAnalyticsSDK.track(\"Get_Energy\", "
                        "{\"EnergyCount\":0,\"EnergyType\":\"Time\",\"Type\":\"Stores\","
                        "\"Dill_ID\":\"d-1\",\"ResourceVersion\":7," +
                            shown + "})",
                        "ThinkingAnalyticsSDK.track(\"Item_Get\", "
                        "{\"ItemNum\":30,\"ItemType\":\"EnergyTime\",\"Type\":\"Stores\","
                        "\"UseType\":\"Num\",\"Dill_ID\":\"d-1\",\"ResourceVersion\":7," +
                            shown + ",\"LevelGameType\":\"Difficult\"})",
                        "ThinkingAnalyticsSDK.userSet({\"Energy\":4})",
                        "ThinkingAnalyticsSDK.track(\"Deduct_Energy\", {\"Remaining_energy\":0," + shown +
                            ",\"ResourceVersion\":7})",
                        "ThinkingAnalyticsSDK.userSet({\"Energy\":6})",
                        "ThinkingAnalyticsSDK.track(\"Get_Energy\", "
                        "{\"Type\":\"Ads\",\"EnergyType\":\"Num\",\"EnergyCount\":2,"
                        "\"Dill_ID\":\"None\"," +
                            shown + ",\"ResourceVersion\":7})",
                    }));
}

TEST_F(CatalogueTest, AdEvents) {
  // One record serves the rewarded and the interstitial calls, which shows which parameters come
  // from the record and which from the state of the service.
  ImpressionData record;
  record.Mediation = "net";
  record.max_ad_unit_test = "t1";
  record.Precision = "exact";
  // 0.25 is exact both as float and as double, so its text in the expected lines does not depend
  // on a conversion between them.
  record.Value = 0.25f;
  record.Placement = "AdRevive";
  // The container's name comes back as OpenUi in Ads_Suc_Impression and as OpenUI in its Firebase
  // counterpart.
  context_.top_containers = {{TrackEvent::kGameLayer, "GameUI"}};
  // Gives the Times of 2 in the rewarded events. The interstitial and banner events count
  // separately and stay at 0.
  DB::UserTrack().SetAdRewardCount(2);
  events_.Ads_Show(RewardTriggerPlace::AdFreeGold, "empty");
  events_.Ads_Click_New("t1", RewardTriggerPlace::AdRevive);
  events_.Ads_Request_Reward_New();
  // The two request events differ in more than the format: this one has ad_progress "Load" and
  // IsNew, while the rewarded one has "LoadNone" and no IsNew.
  events_.Ads_Request_Inter_New();
  events_.Ads_Load_New_Reward(record, 12);
  // The first and third fields of the error become Error_Info and max_ad_unit_test; "unit" is not
  // sent. AdsType is "None" because no interstitial place has been set yet.
  events_.Ads_LoadFail_New_Inter({"no fill", "unit", "t2"}, 3);
  events_.Ads_Suc_Impression(record);
  // Without a record the event falls back to "default", "empty" and 0.0. AdsType is still
  // AdRevive, which must come from the earlier calls, and the AdsNum line follows as usual.
  events_.Ads_Return_New(nullptr);
  // Has to come before the interstitial impressions: they carry this place, not the AdRevive that
  // the record holds as its Placement.
  events_.SetInterstitialPlace(InterstitialPlace::AdNextInterstital);
  // The arguments 40, true and false come out as CD 40, CD_Status "CD_Enough" and ad_progress
  // "LoadFail".
  events_.Ads_Interstitial_Stage("AdNextInterstital", "t2", 40, true, false);
  events_.Ads_Interstitial_Impression(record);
  events_.Ads_Impression_ThinkingAnalytics(record, "INTER");
  events_.Ads_Banner();
  // Holds the usual end of an ad event. Ads_Click has these keys in another order and the rewarded
  // request has no IsNew, so those lines are written out in full.
  const std::string tail = "\"ResourceVersion\":7,\"IsNew\":false";
  // The two impression events also go to Firebase under shorter names, Ads_Suc and
  // Ads_Interstitial, with their own key spelling and order, such as AdNetwork for adNetwork.
  EXPECT_EQ(
      Take(),
      (Lines{
          "ThinkingAnalyticsSDK.track(\"Ads_Show\", {\"AdsType\":\"AdFreeGold\",\"Level_ID\":3,\"Times\":2,"
          "\"max_ad_unit_test\":\"empty\"," +
              tail + "})",
          "ThinkingAnalyticsSDK.track(\"Ads_Click\", "
          "{\"AdsType\":\"AdRevive\",\"Times\":2,\"max_ad_unit_test\":\"t1\","
          "\"IsNew\":false,\"ResourceVersion\":7,\"Level_ID\":3,\"ad_progress\":\"LoadNone\"})",
          "ThinkingAnalyticsSDK.track(\"Ads_Requst\", {\"Ad_format\":\"REWARDED\",\"AdsType\":\"ads_reward\","
          "\"ad_progress\":\"LoadNone\",\"Level_ID\":3,\"ResourceVersion\":7})",
          "ThinkingAnalyticsSDK.track(\"Ads_Requst\", {\"Ad_format\":\"INTER\",\"AdsType\":\"ads_inter\","
          "\"ad_progress\":\"Load\",\"Level_ID\":3," +
              tail + "})",
          "ThinkingAnalyticsSDK.track(\"Ads_Load\", "
          "{\"Ad_format\":\"REWARDED\",\"AdsType\":\"AdRevive\",\"Ads_Duration\":12,"
          "\"adNetwork\":\"net\",\"ad_progress\":\"Load\",\"max_ad_unit_test\":\"t1\",\"precision\":"
          "\"exact\","
          "\"currency\":\"USD\",\"value\":0.25,\"Level_ID\":3," +
              tail + "})",
          "ThinkingAnalyticsSDK.track(\"Ads_Load\", "
          "{\"Ad_format\":\"INTER\",\"AdsType\":\"None\",\"Ads_Duration\":3,"
          "\"ad_progress\":\"LoadFail\",\"max_ad_unit_test\":\"t2\",\"Error_Info\":\"no "
          "fill\",\"Level_ID\":3," +
              tail + "})",
          "ThinkingAnalyticsSDK.track(\"Ads_Suc_Impression\", "
          "{\"AdsType\":\"AdRevive\",\"adNetwork\":\"net\",\"Times\":2,"
          "\"max_ad_unit_test\":\"t1\",\"precision\":\"exact\",\"currency\":\"USD\",\"Level_ID\":3,"
          "\"OpenUi\":\"GameUI\","
          "\"value\":0.25," +
              tail + "})",
          "FirebaseSDK.logEvent(\"Ads_Suc\", "
          "{\"AdsType\":\"AdRevive\",\"IsNew\":false,\"Number\":2,\"AdNetwork\":\"net\","
          "\"Precision\":\"exact\",\"Value\":0.25,\"Currency\":\"USD\",\"OpenUI\":\"GameUI\",\"Level_ID\":3}"
          ")",
          "ThinkingAnalyticsSDK.track(\"Ads_Return\", "
          "{\"AdsType\":\"AdRevive\",\"Level_ID\":3,\"adNetwork\":\"default\","
          "\"Times\":2,\"max_ad_unit_test\":\"empty\",\"value\":0.0," +
              tail + "})",
          "ThinkingAnalyticsSDK.userAdd({\"AdsNum\":1})",
          "ThinkingAnalyticsSDK.track(\"Ads_Interstitial_Stage\", "
          "{\"AdsType\":\"AdNextInterstital\",\"Level_ID\":3,"
          "\"max_ad_unit_test\":\"t2\",\"Times\":0,\"CD\":40,\"CD_Status\":\"CD_Enough\",\"ad_progress\":"
          "\"LoadFail\"," +
              tail + "})",
          "ThinkingAnalyticsSDK.track(\"Ads_Interstitial_Impression\", "
          "{\"AdsType\":\"AdNextInterstital\",\"Times\":0,"
          "\"adNetwork\":\"net\",\"max_ad_unit_test\":\"t1\",\"precision\":\"exact\",\"value\":0.25,"
          "\"currency\":\"USD\","
          "\"Level_ID\":3," +
              tail + "})",
          "FirebaseSDK.logEvent(\"Ads_Interstitial\", "
          "{\"AdsType\":\"AdNextInterstital\",\"AdNetwork\":\"net\","
          "\"Precision\":\"exact\",\"Value\":0.25,\"Currency\":\"USD\",\"Level_ID\":3,\"IsNew\":false,"
          "\"Times\":0})",
          "ThinkingAnalyticsSDK.track(\"Max_sdk_postbacks\", "
          "{\"AdsType\":\"AdNextInterstital\",\"ad_format\":\"INTER\","
          "\"adNetwork\":\"net\",\"max_ad_unit_test\":\"t1\",\"Times\":0,\"precision\":\"exact\","
          "\"currency\":\"USD\","
          "\"value\":0.25})",
          "ThinkingAnalyticsSDK.track(\"Ads_Banner\", {\"Times\":0,\"ResourceVersion\":7})",
      }));
}

TEST_F(CatalogueTest, OfferHomeAndRatingEvents) {
  // The UI level is set to 4 while the player's level stays 3, so each expected line reveals which
  // one its event reads. Home_Button_Click and Home_Icon_Click report 3 and the others 4.
  DB::GameUser().SetUILevel(4);
  context_.top_containers = {{TrackEvent::kMainLayer, "HomeUI"}};
  // The first three numbers become Activity_ID, Reward_ID and GradeNum. The last, 30, is not sent
  // itself but decides how a claim number is written.
  const PassTrackInfo pass{2, 5, 7, 30};
  events_.Ads_NoAdsOpen("Shop");
  events_.Gem_BattlePass_Open(pass);
  // Claim 31 lies beyond the pass's 30 and is sent as "GrandPrize"; claim 12 in the next call is
  // sent as the text "12". The flag selects "Buy" or "Free".
  events_.Gem_BattlePass_Reward(pass, 31, true);
  events_.Gem_BattlePass_Reward(pass, 12, false);
  events_.Gem_PassBattle_Click(pass, "PurchasePoster");
  events_.Gift_Click("com.game.gift1");
  events_.Gift_Show(1001);
  events_.Home_Button_Click("start");
  events_.Home_Icon_Click("GoldPig");
  // Shares the event name Home_Icon_Click with the call before it, but reports the UI level 4
  // instead of 3 and puts IsNew after Level_ID.
  events_.Home_Gift_Icon_Click("Gift_1");
  events_.Home_Frame_Open("Gift_1", true);
  events_.Pop_Store_Open("Icon", "Home");
  events_.Rate_Us_Open(2);
  events_.Rate_Us_Close(4, 2);
  const std::string shown = "\"Level_ID\":4,\"IsNew\":false";
  const std::string pass_common = "\"Activity_ID\":2,\"Reward_ID\":5," + shown + ",\"ResourceVersion\":7";
  // The key here is NowItemStationPlus, whereas Level_Start sends NowItemStationplus. The keys are
  // case-sensitive text, so the two blocks cannot be shared.
  const std::string props =
      "\"NowItemStationPlus\":0,\"NowItemMagnet\":0,\"NowItemRainbow\":0,\"NowGoldNum\":0";
  EXPECT_EQ(
      Take(),
      (Lines{
          "ThinkingAnalyticsSDK.track(\"NoAds_Open\", {\"Type\":\"Shop\"," + shown +
              ",\"ResourceVersion\":7})",
          "ThinkingAnalyticsSDK.track(\"Gem_Pass_Open\", {" + pass_common + "})",
          "ThinkingAnalyticsSDK.track(\"Gem_Pass_Reward\", {\"GradeNum\":7,\"ClaimNum\":\"GrandPrize\","
          "\"ActivityType\":\"Buy\"," +
              pass_common + "})",
          "ThinkingAnalyticsSDK.track(\"Gem_Pass_Reward\", "
          "{\"GradeNum\":7,\"ClaimNum\":\"12\",\"ActivityType\":\"Free\"," +
              pass_common + "})",
          "ThinkingAnalyticsSDK.track(\"Gem_Pass_Click\", {\"GradeNum\":7,\"Type\":\"PurchasePoster\"," +
              pass_common + "})",
          "ThinkingAnalyticsSDK.track(\"Gift_Click\", {\"Commodity_ID\":\"com.game.gift1\"," + shown + "})",
          "ThinkingAnalyticsSDK.track(\"Gift_Show\", {\"Commodity_ID\":1001," + shown + "})",
          "ThinkingAnalyticsSDK.track(\"Home_Button_Click\", "
          "{\"Type\":\"start\",\"IsNew\":false,\"Level_ID\":3})",
          "ThinkingAnalyticsSDK.track(\"Home_Icon_Click\", "
          "{\"Type\":\"GoldPig\",\"Level_ID\":3,\"IsNew\":false," +
              props + "})",
          "ThinkingAnalyticsSDK.track(\"Home_Icon_Click\", {\"Type\":\"Gift_1\"," + shown + "," + props +
              "})",
          "ThinkingAnalyticsSDK.track(\"Home_Frame_Open\", {\"Name\":\"Gift_1\",\"OpenWay\":\"Home\","
          "\"OpenType\":\"Initiative\"," +
              shown + "})",
          "ThinkingAnalyticsSDK.track(\"Pop_Store_Open\", {\"OpenType\":\"Icon\",\"OpenWay\":\"Home\"," +
              shown + ",\"ResourceVersion\":7})",
          "ThinkingAnalyticsSDK.track(\"Rate_Us_Open\", {\"Type\":2,\"ResourceVersion\":7," + shown + "})",
          "ThinkingAnalyticsSDK.track(\"Rate_Us_Close\", {\"StarNum\":4,\"Type\":2,\"ResourceVersion\":7," +
              shown + "})",
      }));
}

TEST_F(CatalogueTest, UserPropertiesOfOtherSubsystems) {
  // The flag selects "push"; the app-start test expects "app" without this call.
  events_.SetLoginType(true);
  // Names get the prefix Label_ and the group goes out under its own key. An empty value such as
  // payer is sent as an empty string, not left out.
  events_.SetUserLabels({{"country", "DE"}, {"payer", ""}}, "group_a");
  // The empty campaign is likewise sent, so this call writes all three properties in one userSet.
  events_.SetAttributionLabels("Organic", "", "SDK");
  EXPECT_EQ(Take(), (Lines{
                        "ThinkingAnalyticsSDK.userSet({\"LoginType\":\"push\"})",
                        "ThinkingAnalyticsSDK.userSet({\"Label_country\":\"DE\",\"Label_payer\":\"\","
                        "\"group\":\"group_a\"})",
                        "ThinkingAnalyticsSDK.userSet({\"Label_organic_new\":\"Organic\",\"Label_campaign\":"
                        "\"\",\"Source\":\"SDK\"})",
                    }));
}

}  // namespace
}  // namespace escape::test
