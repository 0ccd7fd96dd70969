/*
 * Tests the chained event builder and the name lists that decide what reaches Facebook and
 * Firebase. Track opens an event, the Add calls fill in its parameters, and ToSend passes it to
 * ThinkingAnalytics and, when given true, to Firebase as well. The other tests cover what is sent
 * when level data or a visible screen is not there.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsTestBed.h"
#include "platform/core/Log.h"
#include "playerdata/GameUser.h"
#include "playerdata/UserTrack.h"

namespace escape::test {
namespace {

using Lines = std::vector<std::string>;

class TrackEventBuilderTest : public AnalyticsTest {};

// Setting "a" again replaces its value but keeps its place at the front. The special values are
// fixed too: nullptr and NaN become null, an empty optional double becomes 0.0, and an enum is
// sent as its number.
TEST_F(TrackEventBuilderTest, ParametersKeepTheirFirstPlaceAndEveryEventStartsEmpty) {
  events_.Track("First")
      .AddParam("a", 1)
      .AddParam("b", "text")
      .AddParam("a", 3)
      .AddParam("none", nullptr)
      .AddParam("flag", true)
      .AddParam("missing", std::optional<double>())
      .AddParam("kind", RewardTriggerPlace::AdEnergy)
      .AddParam("nan", std::numeric_limits<float>::quiet_NaN())
      .ToSend(true);
  events_.Track("Second").ToSend(false);
  EXPECT_EQ(Sent(),
            (Lines{
                "ThinkingAnalyticsSDK.track(\"First\", {\"a\":3,\"b\":\"text\",\"none\":null,\"flag\":true,"
                "\"missing\":0.0,\"kind\":4,\"nan\":null})",
                "FirebaseSDK.logEvent(\"First\", {\"a\":3,\"b\":\"text\",\"none\":null,\"flag\":true,"
                "\"missing\":0.0,\"kind\":4,\"nan\":null})",
                "ThinkingAnalyticsSDK.track(\"Second\", {})",
            }));
}

TEST_F(TrackEventBuilderTest, GatesLetOnlyListedNamesThrough) {
  // DoTrack receives the bare name, and the list holds it with the prefix fb_.
  tables_.facebook_names = {"fb_Level"};
  tables_.firebase_levels = {"Level_7"};
  events_.InitTrackEventData();
  events_.DoTrack("Level");
  events_.DoTrack("Unlisted");
  events_.FirebaseLevel("Level_7", 7);
  events_.FirebaseLevel("Level_8", 8);
  EXPECT_EQ(Sent(), (Lines{"FacebookSDK.logAppEvent(\"fb_Level\")",
                           "FirebaseSDK.logEvent(\"Level_7\", {\"Level\":7})"}));
}

// fb_First belongs to the installation's first start, which start-up announces before the app-open tracker
// counts it.
TEST_F(TrackEventBuilderTest, FirstIsSentOnlyBeforeTheFirstStartIsCounted) {
  tables_.facebook_names = {"fb_First"};
  events_.InitTrackEventData();
  DB::UserTrack().SetOpenAppCount(1);
  // Sent still holds the first call's line, so finding exactly one line proves that this second
  // call added none.
  events_.InitTrackEventData();
  EXPECT_EQ(Sent(), Lines{"FacebookSDK.logAppEvent(\"fb_First\")"});
}

TEST_F(TrackEventBuilderTest, LevelGroupsBeforeAnyLevelWasLoaded) {
  DB::GameUser().SetLevel(9);
  // The level events read the difficulty from here by level number: 2 gives "SuperDifficult" for
  // level 9.
  context_.difficulty_by_level = {{9, 2}};
  platform::ScopedLogCapture log;
  events_.Track("Common").AddLevelCommon().ToSend(false);
  events_.Track("Type").AddLevelType().ToSend(false);
  EXPECT_EQ(Sent(), (Lines{"ThinkingAnalyticsSDK.track(\"Common\", {\"Level_ID\":9})",
                           "ThinkingAnalyticsSDK.track(\"Type\", {\"LevelGameType\":\"SuperDifficult\"})"}));
  // Without a loaded level the common group shrinks to Level_ID and logs an error, but the event
  // is still sent.
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "AddLevelCommon"));
}

TEST_F(TrackEventBuilderTest, ScreenGroupsNameTheFirstVisibleLayer) {
  events_.Track("None").AddCurrentUI().ToSend(false);
  context_.top_containers = {{TrackEvent::kMainLayer, "HomeUI"}, {TrackEvent::kPopupLayer, "ShopUI"}};
  // AddCurrentUi writes the key OpenUi and AddLogOpenUI the key OpenUI, so both appear. The popup
  // wins over the main layer, and the last call leaves HomeUI in place.
  events_.Track("Popup").AddCurrentUi().AddLogOpenUI(TrackEvent::kMainLayer).AddLogOpenUI(1).ToSend(false);
  EXPECT_EQ(Sent(),
            (Lines{"ThinkingAnalyticsSDK.track(\"None\", {\"OpenUI\":\"Unknown\"})",
                   "ThinkingAnalyticsSDK.track(\"Popup\", {\"OpenUi\":\"ShopUI\",\"OpenUI\":\"HomeUI\"})"}));
}

}  // namespace
}  // namespace escape::test
