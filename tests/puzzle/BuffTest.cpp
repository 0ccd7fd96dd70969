/*
 * Drives the ice and man-bomb buffs by calling hole listeners by hand, then checks the men's
 * states, the buffs still on the map and the calls made to the views. Men entering holes melt ice,
 * while plain taps count a bomb down. The fixture owns the map, the listener list and the
 * recording scene, and loads buffs through the EscapeBufManager singleton, which is created anew
 * by Load and destroyed with the fixture. The rainbow cut is also checked alone, as a table of
 * scores.
 */
#include <gtest/gtest.h>

#include "puzzle/BoardBuilder.h"
#include "puzzle/BufSceneDoubles.h"
#include "puzzle/buff/EscapeBufManager.h"
#include "puzzle/model/EscapeGameDefine.h"
#include "puzzle/model/ManGroupEx.h"
#include "puzzle/model/PuzzleError.h"
#include "puzzle/search/EscapeManSearchAlg.h"

namespace escape {
namespace {

using test::BoardBuilder;
using Log = std::vector<std::string>;
using Tiles = std::vector<TileCoord>;

// One hole and one block of four men of colour 1 on cell (2,0); the buffs lie on that block.
class BuffTest : public ::testing::Test {
 protected:
  // The search is built on the map, so map_ must stay declared before search_: members are
  // initialised in declaration order.
  BuffTest() : map_(BoardBuilder(BoardBuilder::Cells("AA.\nAA1\n")).Build()), search_(*map_) {}
  // The singleton was given the map, the listener list and the scene. This body runs before those
  // members are destroyed, so the manager goes first.
  ~BuffTest() override { EscapeBufManager::Destroy(); }

  EscapeBufManager& Load(MapBufType type, int score, IEscapeBufSceneFactory* scene) {
    EscapeBufManager& manager = EscapeBufManager::Create(*map_, hole_listeners_, scene);
    EscapeMapEditorData record;
    // The tiles are deliberately out of row order, with (5,1) first, so tests that compare against
    // block_tiles_ also check the order in which tiles are reported.
    record.BufList.push_back({static_cast<int>(type), {{5, 1}, {4, 0}, {5, 0}, {4, 1}}, score});
    manager.Load(record);
    // Drops what creating and loading wrote, so expected logs begin with the first call after
    // loading. The view indices are not reset.
    scene_log_.clear();
    return manager;
  }

  void ManEnteredAHole() {
    hole_listeners_.ForEach([&](EscapeDataListener_Hole& listener) {
      // The man is outsider_, who stands on no tile of this map: ice counts arrivals from
      // anywhere, not just from its own block.
      listener.OnHoleCollectManAnimEnd(outsider_.GetContentId(), HoleId(), 1, outsider_);
    });
  }
  void HoleClicked(std::optional<PropType> prop) {
    hole_listeners_.ForEach(
        [&](EscapeDataListener_Hole& listener) { listener.OnHoleClicked(HoleId(), prop); });
  }
  int HoleId() const { return test::HoleNo(*map_, 0).GetContentId(); }
  int ReachableMen() {
    return ManGroupEx::TotalCount(search_.QueryEscapes({1}, test::HoleNo(*map_, 0).Covers(), 32, true,
                                                       EscapeManSearchAlg::QueryExtraOption::None));
  }
  EscapeManState BlockState(int tile) const {
    return test::ManAt(*map_, test::CellTiles(2, 0)[static_cast<std::size_t>(tile)]).State();
  }
  void EmptyBlock() {
    for (const TileCoord& tile : test::CellTiles(2, 0)) {
      map_->TileDict()[tile].Value()->RemoveContent();
    }
  }
  // Puts a man from an entrance on every tile of the block.
  void EntranceMenOnBlock() {
    EmptyBlock();
    for (const TileCoord& tile : test::CellTiles(2, 0)) {
      auto man = std::make_shared<EscapeTileContent_Man>(EscapeGameDefine::MapContentIdGenerate());
      man->InitFromEntrance(tile, 1);
      man->SetSpawnFromEntranceEnd(0);
      // The tile receives a raw pointer, so the shared pointer passed to AddTileContent has to
      // keep the man alive once this loop step ends.
      map_->TileDict()[tile].Value()->InitContent(man.get());
      map_->AddTileContent(man);
    }
  }

  std::unique_ptr<EscapeMapData> map_;
  EscapeManSearchAlg search_;
  RemoveOnCopyList<EscapeDataListener_Hole> hole_listeners_;
  test::RecordingBufScene scene_;
  Log& scene_log_ = scene_.log;
  EscapeTileContent_Man outsider_{EscapeGameDefine::MapContentIdGenerate()};
  const Tiles block_tiles_{{4, 0}, {5, 0}, {4, 1}, {5, 1}};
};

TEST_F(BuffTest, IceFreezesItsBlockUntilThreeMenHaveEnteredHoles) {
  EscapeBufManager& manager = Load(MapBufType::Ice, 3, &scene_);
  manager.EnterGame();
  EXPECT_EQ(scene_log_, (Log{"0:Enter"}));
  for (int tile = 0; tile < 4; ++tile) {
    EXPECT_EQ(BlockState(tile), EscapeManState::BufLocked);
  }
  EXPECT_EQ(ReachableMen(), 0);

  ManEnteredAHole();
  ManEnteredAHole();
  EXPECT_EQ(BlockState(0), EscapeManState::BufLocked);
  EXPECT_EQ(ReachableMen(), 0);
  ManEnteredAHole();
  ManEnteredAHole();
  // Four men entered but only three decreases are logged: 3 goes to 2, 1 and 0, the buff exits,
  // and the fourth man finds no ice to melt.
  EXPECT_EQ(scene_log_, (Log{"0:Enter", "0:DecreaseScore(1)=2", "0:DecreaseScore(1)=1",
                             "0:DecreaseScore(1)=0", "0:Exit"}));
  for (int tile = 0; tile < 4; ++tile) {
    EXPECT_EQ(BlockState(tile), EscapeManState::Idle);
  }
  EXPECT_EQ(ReachableMen(), 4);
  EXPECT_TRUE(manager.TryGetBufOnCoords(block_tiles_).Empty());
}

TEST_F(BuffTest, IceMeltsByItsOwnScoreWithoutAnyView) {
  // A null scene means that no view exists to return a counter, so the thaw below can only come
  // from the buff's own score.
  EscapeBufManager::Create(*map_, hole_listeners_, nullptr);
  EscapeMapEditorData record;
  record.BufList.push_back({static_cast<int>(MapBufType::Ice), block_tiles_, 1});
  EscapeBufManager::Instance()->Load(record);
  EscapeBufManager::Instance()->EnterGame();
  EXPECT_EQ(BlockState(0), EscapeManState::BufLocked);
  ManEnteredAHole();
  EXPECT_EQ(BlockState(0), EscapeManState::Idle);
}

TEST_F(BuffTest, MeltingLeavesMenWhoWereNeverFrozen) {
  EscapeBufManager& manager = Load(MapBufType::Ice, 1, &scene_);
  manager.EnterGame();
  // The men frozen by EnterGame are swapped for new ones that were never locked, so the melt meets
  // men it has nothing to unlock for.
  EntranceMenOnBlock();
  EXPECT_NO_THROW(ManEnteredAHole());
  EXPECT_EQ(BlockState(0), EscapeManState::Idle);
  EXPECT_TRUE(manager.TryGetBufOnCoords(block_tiles_).Empty());
}

TEST(IceCutTest, RainbowCutInSinglePrecision) {
  // The remainders fit three tenths of the score rounded up, but not below 2 unless the score was
  // already 1. For example, 7 gives 2.1 and so keeps 3, 20 keeps exactly 6, and 3 would give 1 but
  // keeps 2.
  const std::pair<int, int> before_after[] = {{1, 1},  {2, 2},  {3, 2},  {5, 2},   {6, 2},   {7, 3},
                                              {10, 3}, {13, 4}, {20, 6}, {50, 15}, {100, 30}};
  for (const auto& [before, after] : before_after) {
    EXPECT_EQ(before - IceBufManager::CalculateDeltaScore(before), after) << before;
  }
}

TEST_F(BuffTest, RainbowCutsIceWithoutEverMeltingIt) {
  EscapeBufManager& manager = Load(MapBufType::Ice, 10, &scene_);
  manager.EnterGame();
  for (int use = 0; use < 3; ++use) {
    manager.TryPerformRainbowHole(use + 1, HoleId(), manager.TryGetBufOnCoords({{4, 0}}));
  }
  // The cuts follow the table above: 10 loses 7, 3 loses 1, and 2 loses nothing. The third use
  // still calls the view, with a count of 0.
  EXPECT_EQ(scene_log_,
            (Log{"0:Enter", "0:DecreaseScore(7)=3", "0:DecreaseScore(1)=2", "0:DecreaseScore(0)=2"}));
  const MapBufsByType still_there = manager.TryGetBufOnCoords({{4, 0}});
  ASSERT_EQ(still_there.Entries.size(), 1u);
  EXPECT_EQ(still_there.Entries[0].Bufs[0]->RemainScore(), 2);
  EXPECT_EQ(BlockState(0), EscapeManState::BufLocked);
}

TEST_F(BuffTest, SecondBuffOfAKindOnATileIsRefused) {
  EscapeBufManager& manager = Load(MapBufType::Ice, 3, &scene_);
  EscapeMapEditorData record;
  record.BufList.push_back({static_cast<int>(MapBufType::Ice), {{5, 1}}, 2});
  record.BufList.push_back({static_cast<int>(MapBufType::ManBomb), {{5, 1}}, 2});
  // Tile (5,1) already carries ice from the first load. The bomb record follows the refused one,
  // so a load that carried on past the error would leave two entries on the tile.
  EXPECT_THROW(manager.Load(record), PuzzleError);
  EXPECT_EQ(manager.TryGetBufOnCoords({{5, 1}}).Entries.size(), 1u);
}

TEST_F(BuffTest, BehavioursListenFromCreateUntilDestroy) {
  Load(MapBufType::Ice, 3, &scene_);
  // Two listeners although only ice was loaded: behaviours register when the manager is created,
  // not when a buff of their kind appears.
  EXPECT_EQ(hole_listeners_.Count(), 2u);
  EscapeBufManager::Destroy();
  EXPECT_EQ(hole_listeners_.Count(), 0u);
  EXPECT_EQ(EscapeBufManager::Instance(), nullptr);
  EXPECT_NO_THROW(EscapeBufManager::Destroy());
}

TEST_F(BuffTest, ManBombGoesOffAfterThreePlainTapsLeavingItsBlock) {
  EscapeBufManager& manager = Load(MapBufType::ManBomb, 3, &scene_);
  manager.EnterGame();
  HoleClicked(std::nullopt);
  HoleClicked(std::nullopt);
  EXPECT_TRUE(manager.ManBomb().GetNeedRemoveCoords().empty());
  HoleClicked(std::nullopt);
  // At zero the bomb reports its tiles for removal but its view stays: no Exit is logged until the
  // explosion effect has ended.
  EXPECT_EQ(manager.ManBomb().GetNeedRemoveCoords(), block_tiles_);
  EXPECT_EQ(scene_log_,
            (Log{"0:Enter", "0:DecreaseScore(1)=2", "0:DecreaseScore(1)=1", "0:DecreaseScore(1)=0"}));

  scene_.next_fail_man_coords = {{4, 0}, {5, 0}};
  bool completed = false;
  manager.ManBomb().StartManBombProcess(manager.ManBomb().GetNeedRemoveCoords(), [&] { completed = true; });
  ASSERT_EQ(scene_.processes.size(), 1u);
  EXPECT_EQ(scene_.processes[0]->checked, block_tiles_);
  EXPECT_EQ(scene_log_.back(), "0:PlayBombEffect");
  // The view's effect and the bomb process end separately. The first makes the view exit, the
  // second alone reports completion.
  scene_.views[0]->EndBombEffect();
  EXPECT_EQ(scene_log_.back(), "0:Exit");
  EXPECT_FALSE(completed);
  scene_.processes[0]->End();
  EXPECT_TRUE(completed);
  EXPECT_TRUE(manager.TryGetBufOnCoords(block_tiles_).Empty());
}

TEST_F(BuffTest, ManBombTakenAtItsLastTapOnlyDisappears) {
  EscapeBufManager& manager = Load(MapBufType::ManBomb, 3, &scene_);
  HoleClicked(std::nullopt);
  HoleClicked(std::nullopt);
  // With its men gone before the last tap, the bomb still counts to 0 but then exits at once
  // instead of waiting for an explosion.
  EmptyBlock();
  HoleClicked(std::nullopt);
  EXPECT_EQ(scene_log_,
            (Log{"0:DecreaseScore(1)=2", "0:DecreaseScore(1)=1", "0:DecreaseScore(1)=0", "0:Exit"}));
  for (const TileCoord& tile : manager.ManBomb().GetNeedRemoveCoords()) {
    EXPECT_EQ(map_->TileDict()[tile].Value()->ContentData(), nullptr);
  }
}

TEST_F(BuffTest, PropTapsDoNotCountDownButDefuse) {
  EscapeBufManager& manager = Load(MapBufType::ManBomb, 3, &scene_);
  // A prop tap leaves the counter alone, and as the bomb's men are still in place the buff stays
  // too.
  HoleClicked(PropType::UFO);
  EXPECT_TRUE(scene_log_.empty());
  EXPECT_FALSE(manager.TryGetBufOnCoords(block_tiles_).Empty());
  EmptyBlock();
  HoleClicked(PropType::Rainbow);
  EXPECT_EQ(scene_log_, (Log{"0:Exit"}));
  // The defused bomb's tiles remain listed until the next tap, which clears them without touching
  // the view again.
  EXPECT_EQ(manager.ManBomb().GetNeedRemoveCoords(), block_tiles_);
  HoleClicked(std::nullopt);
  EXPECT_EQ(scene_log_, (Log{"0:Exit"}));
  EXPECT_TRUE(manager.ManBomb().GetNeedRemoveCoords().empty());
}

TEST_F(BuffTest, EntranceMenAreNotTheBombsMen) {
  EscapeBufManager& manager = Load(MapBufType::ManBomb, 3, &scene_);
  EntranceMenOnBlock();
  HoleClicked(std::nullopt);
  // The count drops before the men are checked, so the decrease to 2 is logged even though the
  // same tap removes the bomb.
  EXPECT_EQ(scene_log_, (Log{"0:DecreaseScore(1)=2", "0:Exit"}));
  EXPECT_TRUE(manager.TryGetBufOnCoords(block_tiles_).Empty());
}

TEST_F(BuffTest, HeldBombViewThatDidNotExplodeGoesAtTheNextCountdownOrUnload) {
  Load(MapBufType::ManBomb, 1, &scene_);
  HoleClicked(std::nullopt);
  // The view is held at zero, waiting for an explosion this test never starts. The next tap lets
  // it go.
  EXPECT_EQ(scene_log_, (Log{"0:DecreaseScore(1)=0"}));
  HoleClicked(std::nullopt);
  EXPECT_EQ(scene_log_, (Log{"0:DecreaseScore(1)=0", "0:Exit"}));

  Load(MapBufType::ManBomb, 1, &scene_);
  HoleClicked(std::nullopt);
  EscapeBufManager::Destroy();
  // The scene still keeps the first view, so the second bomb's view has index 1.
  EXPECT_EQ(scene_log_, (Log{"1:DecreaseScore(1)=0", "1:Exit"}));
}

TEST_F(BuffTest, ExplosionEndingInsideItsStartAndARestart) {
  EscapeBufManager& manager = Load(MapBufType::ManBomb, 1, &scene_);
  HoleClicked(std::nullopt);
  manager.ManBomb().StartManBombProcess(block_tiles_, nullptr);
  // The first process is still running here, since nothing ended it. The flag affects only the
  // process created next.
  scene_.next_ends_at_once = true;
  int completions = 0;
  manager.ManBomb().StartManBombProcess(block_tiles_, [&] { ++completions; });
  EXPECT_TRUE(scene_.processes[0]->killed);
  EXPECT_EQ(completions, 1);
  EscapeBufManager::Destroy();
  // The second process ended inside its own Start, so it must not still count as running when the
  // manager is destroyed.
  EXPECT_FALSE(scene_.processes[1]->killed);
}

}  // namespace
}  // namespace escape
