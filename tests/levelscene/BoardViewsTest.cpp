/*
 * Drives the board's views on sample level 1 and reads the outcome back from them. Tests on the
 * shared fixture start with the level already shown, so their bodies take views from the map's
 * dictionaries and model records from the EscapeDataManager singleton, then call factory, floor,
 * hole, map or station methods directly. The map-fit test builds a scene of its own for each case,
 * and the haptics test passes explicit times and needs no scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "LevelSceneFixture.h"
#include "levelscene/input/EscapeVibrateUtil.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeBoxIceMono.h"
#include "levelscene/views/EscapeGoalConnectorMono.h"
#include "levelscene/views/EscapeGoalGroupMono.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeMapBufMono_Ice.h"
#include "levelscene/views/EscapeMapBufMono_ManBomb.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "levelscene/views/EscapeStationMono.h"
#include "levelscene/views/EscapeTileFloorMono.h"
#include "levelscene/views/NotImplementedError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "puzzle/buff/IEscapeBufData.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeStationData.h"
#include "puzzle/model/EscapeTileContentBase.h"
#include "puzzle/model/LinkGroup.h"

namespace escape::test {
namespace {

// Stands for content the factory has no view for. The class name is part of the expected error
// text, so renaming it breaks the refusal test. The floor test also uses it as content that is not
// a hole.
class UnlistedContent final : public EscapeTileContentBase {
 public:
  UnlistedContent() : EscapeTileContentBase(77, MapElementType::Empty) {}
};

// Its type is None, and the expected message ends in that enum value, while the message for
// contents names the class.
class UnlistedBuf final : public IEscapeBufData {
 public:
  MapBufType GetBufType() const override { return MapBufType::None; }
  const std::vector<TileCoord>& Covers() const override { return covers_; }

 private:
  std::vector<TileCoord> covers_;
};

class BoardViewsTest : public ::testing::Test {
 protected:
  // A fatal assertion cannot be used in a constructor, so a failed load is only recorded and the
  // test body still runs.
  BoardViewsTest() { EXPECT_TRUE(scene.Preview().ShowSampleLevel(1)); }

  // Picks by dynamic type, so the hole returned depends on the dictionary's order. It throws when
  // there is none because a reference cannot be null.
  EscapeNormalHoleMono& FirstHole() {
    for (const auto& [id, view] : scene.Map().ContendDict()) {
      if (auto* hole = dynamic_cast<EscapeNormalHoleMono*>(view)) {
        return *hole;
      }
    }
    throw std::runtime_error("no hole");
  }

  LevelSceneFixture scene;
};

TEST_F(BoardViewsTest, TheFactoryRefusesUnlistedContentsAndBuffsNamingThem) {
  EscapeComponentFactory& factory = scene.Preview().Factory();
  try {
    factory.CreateTileContent(UnlistedContent(), scene.Map().GetGameObject());
    // FAIL returns from the test body, so the buff half runs only if the content half threw.
    FAIL() << "no error";
  } catch (const NotImplementedError& error) {
    EXPECT_STREQ(error.what(), "not implement type UnlistedContent");
  }
  try {
    factory.CreateTileBuf(UnlistedBuf(), scene.Map().GetGameObject());
    FAIL() << "no error";
  } catch (const NotImplementedError& error) {
    EXPECT_STREQ(error.what(), "Not Implement None");
  }
}

TEST_F(BoardViewsTest, TheFactoryBuildsEachGoalAndBuffViewFromItsTemplate) {
  EscapeComponentFactory& factory = scene.Preview().Factory();
  platform::GameObject& parent = scene.Map().GetGameObject();
  const LinkGroup pair(1, {1, 2}, {0, 1});
  const LinkGroup triple(2, {1, 2, 3}, {0, 1, 2});
  // The creators are stored as functions and called inside the loop, so that a failure is reported
  // under the name of its view.
  const std::vector<std::pair<const char*, std::function<platform::Component*()>>> creators = {
      {"goal lane", [&] { return factory.CreateGoalGroup(parent); }},
      {"goal box", [&] { return factory.CreateGoalItem(parent); }},
      {"two-box connector", [&] { return factory.CreateGoalConnector(pair, parent); }},
      {"longer connector", [&] { return factory.CreateGoalConnector(triple, parent); }},
      {"box ice", [&] { return factory.CreateBoxIce(parent); }},
      {"ice buff", [&] { return factory.CreateBuf_Ice(parent); }},
      {"man-bomb buff", [&] { return factory.CreateBuf_ManBomb(parent); }},
  };
  for (const auto& [name, create] : creators) {
    SCOPED_TRACE(name);
    platform::Component* view = create();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject().Parent(), &parent);
  }
  // Two boxes and three boxes must give differently named objects, which tells the two connector
  // templates apart.
  EXPECT_NE(factory.CreateGoalConnector(pair, parent)->GetGameObject().Name(),
            factory.CreateGoalConnector(triple, parent)->GetGameObject().Name());
}

TEST_F(BoardViewsTest, TheColourLookupKeepsTheLastItemAndRefusesAnUnknownId) {
  const EscapeColorConfig& colors = scene.Preview().Factory().Colors();
  // Makes item 3 the kept one, so the count read next is a baseline that does not depend on what
  // the scene looked up before.
  colors.Get(3);
  const int lookups = colors.DictLookupCount();
  EXPECT_EQ(colors.Get(3).Id, 3);
  EXPECT_EQ(colors.DictLookupCount(), lookups);
  EXPECT_THROW(colors.Get(999), std::out_of_range);
  EXPECT_EQ(colors.Get(3).Id, 3);
  // The refused Get(999) and the Get(3) after it may add only one dictionary lookup between them.
  EXPECT_EQ(colors.DictLookupCount(), lookups + 1);
}

TEST_F(BoardViewsTest, AViewAcceptsTapsOnlyOnceEveryReasonIsDropped) {
  EscapeNormalHoleMono& hole = FirstHole();
  // False adds a reason and true drops the one of that name. With two reasons held, dropping
  // "lv1guide" still leaves "IceLimit" blocking the taps.
  hole.SetClickEnable(false, "lv1guide");
  hole.SetClickEnable(false, "IceLimit");
  hole.SetClickEnable(true, "lv1guide");
  EXPECT_FALSE(hole.ClickEnable());
  hole.SetClickEnable(true, "IceLimit");
  EXPECT_TRUE(hole.ClickEnable());
  // Dropping a reason that was never added must change nothing.
  hole.SetClickEnable(true, "never set");
  EXPECT_TRUE(hole.ClickEnable());
  // A hole's empty reason sets the flag alone.
  hole.SetClickEnable(false, "");
  EXPECT_FALSE(hole.ClickEnable());
  hole.SetClickEnable(true, "");
  EXPECT_TRUE(hole.ClickEnable());
}

TEST_F(BoardViewsTest, AFloorTurnsDarkUnderAHoleAndLightWhenItGoes) {
  EscapeDataManager& data = *EscapeDataManager::Instance();
  const EscapeNormalHoleMono& hole = FirstHole();
  IEscapeTileContentData* content = data.MapData().FindContent(hole.GetContentId());
  ASSERT_NE(content, nullptr);
  const TileCoord cell = content->Covers().front();
  EscapeTileFloorMono& floor = *scene.Map().FloorDict().at(cell);
  EXPECT_TRUE(floor.IsDark());
  // The floor is notified directly and the hole stays in the model, so the change comes from the
  // floor's own reaction.
  floor.OnTileContentRemoved(cell, *content);
  EXPECT_FALSE(floor.IsDark());
  floor.OnTileContentAdded(cell, *content);
  EXPECT_TRUE(floor.IsDark());
  UnlistedContent other;
  // The floor has to be dark again before this call, as the check is that removing content other
  // than a hole leaves it dark.
  floor.OnTileContentRemoved(cell, other);
  EXPECT_TRUE(floor.IsDark());
}

TEST_F(BoardViewsTest, ReleasingAViewTwiceRunsItsReleaseOnce) {
  EscapeMapMono& map = scene.Map();
  // Only the id is kept, so nothing here refers to the view once it is released.
  const int id = FirstHole().GetContentId();
  map.ReleaseContent(id);
  EXPECT_EQ(map.FindContent(id), nullptr);
  map.ReleaseContent(id);
  // A coordinate outside the grid yields a position with x = -999 and does not throw.
  EXPECT_EQ(map.CalculateTileCoordWorldPosition({999, 999}).x, -999);
}

TEST_F(BoardViewsTest, APreloadedViewJoinsTheMapOnlyWhenAttachedAndKeepsItsWorldPlace) {
  EscapeMapMono& map = scene.Map();
  const EscapeDataManager& data = *EscapeDataManager::Instance();
  const IEscapeTileContentData& man = *data.MapData().GetContentsByType(MapElementType::Man).front();
  platform::GameObject& holder = scene.Engine().CreateObject("Holder");
  // The offset makes local and world coordinates differ, so attaching with the local position kept
  // would be noticed.
  holder.GetTransform().SetPosition({3, 0, 0});
  // The level already shows this man. Releasing his view first means a later lookup can find only
  // the preloaded one.
  map.ReleaseContent(man.GetContentId());
  AbsEscapeTileContentMono* view = map.RuntimePreloadContentMono(man, &holder);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(map.FindContent(man.GetContentId()), nullptr);
  // Copied before the attach, which changes the parent and so recomputes the local position.
  const platform::Vector3 world = view->GetTransform().Position();
  map.RuntimeAttachPreloadedContentMono(view);
  EXPECT_EQ(map.FindContent(man.GetContentId()), view);
  EXPECT_EQ(view->GetGameObject().Parent(), &map.GetGameObject());
  EXPECT_NEAR(view->GetTransform().Position().x, world.x, 1e-9);
  // Attaching null must simply return.
  map.RuntimeAttachPreloadedContentMono(nullptr);
}

// One band to fit and the expected outcome. The rectangle's y and height run along world z, and x
// and z are the expected map position.
struct MapFitCase {
  const char* name;
  platform::Rect area;
  float fixed_scale;
  double scale;
  double x;
  double z;
};

class MapFitTest : public ::testing::TestWithParam<MapFitCase> {};

// Sample level 1 is 8 x 8 floor cells, fitted as 10 columns and 12 rows.
TEST_P(MapFitTest, TheMapFitsItsBand) {
  const MapFitCase& fit = GetParam();
  LevelSceneFixture scene;
  ASSERT_TRUE(scene.Preview().ShowSampleLevel(1));
  EscapeMapMono& map = scene.Map();
  EXPECT_EQ(map.GetGridSize().x, 8);
  // The returned scale must also be the one applied to the transform. For "depth_bound" it is
  // min(4 / 10, 2.4 / 12) = 0.2, and the map sits at the band's middle, z = -1 + 1.2 = 0.2.
  EXPECT_DOUBLE_EQ(map.AdaptScreen(fit.area, fit.fixed_scale), fit.scale);
  EXPECT_DOUBLE_EQ(map.GetTransform().LocalScale().x, fit.scale);
  EXPECT_DOUBLE_EQ(map.GetTransform().Position().x, fit.x);
  EXPECT_DOUBLE_EQ(map.GetTransform().Position().z, fit.z);
  // The top edge counts the 8 real rows, not the 12 fitted ones: "depth_bound" gives 0.2 + 0.2 * 8
  // / 2 = 1.
  EXPECT_DOUBLE_EQ(map.GetMapTopZ(), fit.z + fit.scale * 8 / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, MapFitTest,
    ::testing::Values(MapFitCase{"width_bound", {-1.5, -3, 3, 6}, 0, 0.3, 0, 0},
                      MapFitCase{"depth_bound", {-2, -1, 4, 2.4}, 0, 0.2, 0, 0.2},
                      MapFitCase{"capped", {-10, -10, 20, 20}, 0, 0.455, 0, 0},
                      MapFitCase{"fixed_scale_below_threshold", {-1.5, -3, 3, 6}, 0.1f, 0.3, 0, 0},
                      MapFitCase{
                          "fixed_scale_stands_on_the_lower_edge", {-1.5, -3, 3, 6}, 0.5f, 0.15, 0, -1.5}),
    [](const ::testing::TestParamInfo<MapFitCase>& param_info) {
      // Becomes part of the test's name, so case names must be unique and hold only letters,
      // digits and underscores.
      return std::string(param_info.param.name);
    });

TEST_F(BoardViewsTest, ASubStationThatIsNot32SeatsIsRefusedAndNoViewComesAfterIt) {
  platform::ScopedLogCapture log;
  EscapeStationMono& station = *scene.Controller().World()->Station;
  EscapeStationData data({32, 16, 32});
  // The level has already filled the station, so it is emptied before other data is loaded.
  station.UnloadData();
  station.LoadData(data, scene.Preview().Factory(), &scene.Tweens());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "logic err: sub-station 1 holds 16 seats"));
  EXPECT_NE(station.GetChild(0), nullptr);
  EXPECT_EQ(station.GetChild(1), nullptr);
  EXPECT_EQ(station.GetChild(2), nullptr) << "the third record's view would sit at the second index";
  data.AddNewEmptySubstation(32);
  // The new record has 32 seats, yet it gets no view because index 2 has none. View indices
  // therefore stay equal to record indices.
  station.RuntimeAddSubStation32(3);
  EXPECT_EQ(station.GetChild(3), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "sub-station 3 follows a sub-station without a view"));
  // The scene outlives the local data, so the station is emptied while that data still exists.
  station.UnloadData();
}

TEST(VibrateTest, HapticsComeAtMostOncePerInterval) {
  // The limit is process-wide: start well past any earlier use. Times are exact in binary.
  constexpr double kStart = 1 << 20;
  EXPECT_TRUE(EscapeVibrateUtil::ValidateRecentVibrateTime(0.25, kStart));
  EXPECT_FALSE(EscapeVibrateUtil::ValidateRecentVibrateTime(0.25, kStart + 0.125));
  // The interval runs from the last accepted call: counting the refused one at 0.125 would leave a
  // gap of only 0.125. A gap equal to the interval is enough.
  EXPECT_TRUE(EscapeVibrateUtil::ValidateRecentVibrateTime(0.25, kStart + 0.25));
  // The interval is chosen per call but the last time is shared, so this call is measured from the
  // one accepted at 0.25.
  EXPECT_FALSE(EscapeVibrateUtil::ValidateRecentVibrateTime(EscapeVibrateUtil::kHoleCollectMinInterval,
                                                            kStart + 0.25 + 0.05));
  EXPECT_TRUE(EscapeVibrateUtil::ValidateRecentVibrateTime(EscapeVibrateUtil::kHoleCollectMinInterval,
                                                           kStart + 0.25 + 0.08));
}

}  // namespace
}  // namespace escape::test
