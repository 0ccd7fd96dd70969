/*
 * Plays EscapeDataManager through its public calls, without scenes or animation, and checks both
 * the model it leaves behind and the announcements it makes. The fixture creates the global
 * manager, loads a small 8 x 8 board with two box lanes, sets the game running and destroys the
 * manager afterwards. Tests that need another board destroy and create it again themselves. Moves
 * come in pairs, a start call and an end call, and many tests depend on that order. What listeners
 * hear is written by Recorder into one shared log, so comparing the log checks the order of
 * announcements as well as their content.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PuzzleFixtures.h"
#include "TestColours.h"
#include "puzzle/document/EscapeLevelDocumentLoader.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeGameDefine.h"
#include "puzzle/model/EscapeTileContent_Entrance.h"
#include "puzzle/model/PuzzleError.h"

namespace escape {
namespace {

using testing::Colour;
using testing::EmptyMapRecord;
using testing::FillTiles;

using test::kBlue;
using test::kGreen;
using test::kRed;

// Hears every list and writes one line per announcement into a shared log.
class Recorder final : public EscapeDataListener_MapTileContentChange,
                       public EscapeDataListener_GoalChange,
                       public EscapeDataListener_PropAction,
                       public EscapeDataListener_Hole,
                       public EscapeDataListener_BoxLayoutChanged {
 public:
  // The log is held by reference and must outlive the recorder. Several recorders may share one,
  // which shows how their calls interleave; the name in front of each line tells them apart.
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

  void OnTileContentAdded(const TileCoord& coord, IEscapeTileContentData&) override {
    Write("added " + coord.ToString());
  }
  // Writes the number of groups, not of men: {{man}} is one group and gives "will remove 1".
  void OnTileContentsWillRemoved(const std::vector<std::vector<int>>& ids) override {
    Write("will remove " + std::to_string(ids.size()));
  }
  void OnTileContentRemoved(const TileCoord& coord, IEscapeTileContentData&) override {
    Write("removed " + coord.ToString());
  }
  void OnTileContentsAfterRemoved(const std::vector<std::vector<int>>& ids) override {
    Write("after remove " + std::to_string(ids.size()));
  }
  // The source is logged as its enum number. The tests below get 0 for a man from the board, 1
  // from the station, 2 for a revive and 3 from the fail pool.
  void OnGoalChanged_Data(GoalChangeFrom from, int goal_id, int count) override {
    Write("data " + std::to_string(static_cast<int>(from)) + " " + std::to_string(goal_id) + " " +
          std::to_string(count));
  }
  void OnGoalChanged_AnimEnd(GoalChangeFrom from, int goal_id, int count) override {
    Write("anim end " + std::to_string(static_cast<int>(from)) + " " + std::to_string(goal_id) + " " +
          std::to_string(count));
  }
  void OnPropPrepared(PropType type) override { Write("prepared " + std::string(PropTypeName(type))); }
  void OnPropManualCancelPrepare(PropType type) override {
    Write("cancelled " + std::string(PropTypeName(type)));
  }
  void OnPropUsed(PropType type) override { Write("used " + std::string(PropTypeName(type))); }
  void OnAddProp(PropType type, int count) override {
    Write("add " + std::string(PropTypeName(type)) + " " + std::to_string(count));
  }
  void OnHoleCollectManAnimEnd(int man_id, int hole_id, int, IEscapeTileContentData&) override {
    Write("entered " + std::to_string(man_id) + " " + std::to_string(hole_id));
    if (on_hole_entered) {
      on_hole_entered();
    }
  }
  void OnHoleCollectManAnimStart(int man_id, int, int, IEscapeTileContentData&) override {
    Write("running " + std::to_string(man_id));
  }
  void OnHoleLimitOverWillDestroyed(EscapeTileContent_NormalHole& hole, int) override {
    Write("hole over " + std::to_string(hole.GetContentId()));
  }
  void OnHoleSecondLayerOverWillDestroyed(EscapeTileContent_NormalHole& hole, int) override {
    Write("layer over " + std::to_string(hole.GetContentId()));
  }
  // The prop's name is appended only when there is one, as in "clicked 5" and "clicked 6 UFO". The
  // hook runs after the line is written, so whatever it triggers is logged below this click.
  void OnHoleClicked(int hole_id, std::optional<PropType> prop) override {
    Write("clicked " + std::to_string(hole_id) + (prop ? " " + std::string(PropTypeName(*prop)) : ""));
    if (on_clicked) {
      on_clicked();
    }
  }
  void OnGoalItemLayoutIndexChanged(EscapeGoalItemData& item) override {
    Write("moved " + std::to_string(item.Id()));
  }
  void OnGoalItemRemoved(EscapeGoalItemData& item) override {
    Write("box gone " + std::to_string(item.Id()));
  }

  std::function<void()> on_clicked;
  std::function<void()> on_hole_entered;

 private:
  void Write(const std::string& line) { log_.push_back(name_ + ": " + line); }
  std::string name_;
  std::vector<std::string>& log_;
};

// Board 8 x 8: a red hole at (0,4) with limit 4 and a blue layer of 2, a green hole at (4,4) with limit 4,
// and blocks of blue men at (0,0), red at (2,0), green at (4,0) and red at (6,0).
EscapeMapEditorData CountingBoard() {
  // Tiles are indexed by x first, then y, so Tiles[0][4] is the tile at (0,4).
  auto map = EmptyMapRecord(8, 8);
  MapElementProperty red_hole = Colour(kRed);
  red_hole.Limit = 4;
  red_hole.Value2 = kBlue;
  red_hole.Limit2 = 2;
  FillTiles(map, 0, 4, 4, 10, Colour(kRed));
  // The fill gives the hole's tiles a plain red property; the limit and the layer are then set on
  // its lower-left tile alone. This has to follow the fill, which would otherwise overwrite it.
  map.Tiles[0][4].Property = red_hole;
  MapElementProperty green_hole = Colour(kGreen);
  green_hole.Limit = 4;
  FillTiles(map, 4, 4, 4, 10, Colour(kGreen));
  map.Tiles[4][4].Property = green_hole;
  FillTiles(map, 0, 0, 2, 2, Colour(kBlue));
  FillTiles(map, 2, 0, 2, 2, Colour(kRed));
  FillTiles(map, 4, 0, 2, 2, Colour(kGreen));
  FillTiles(map, 6, 0, 2, 2, Colour(kRed));
  return map;
}

// Lane 0 holds box 1 (red) and behind it box 2 (blue), lane 1 holds box 3 (green). Each box wants
// 4 men, which makes the total score 12. The second, empty list means that no boxes are linked.
EscapeGoalEditorData TwoLanes() {
  return {{{{1, kRed, 4, false, 0}, {2, kBlue, 4, false, 0}}, {{3, kGreen, 4, false, 0}}}, {}};
}

class EscapeDataManagerTest : public ::testing::Test {
 protected:
  // Load has to come before any use of the model: MapData() throws on a manager that was created
  // but not loaded.
  void SetUp() override {
    manager_ = &EscapeDataManager::Create();
    FinalLoadedLevelConfig config;
    config.Level = 3;
    manager_->Load(CountingBoard(), {{32, 32}}, TwoLanes(), config);
    manager_->GameStateData().ChangeState_Running();
  }
  // Also fine after a test that destroyed and recreated the manager, since it acts on whichever
  // instance is current.
  void TearDown() override { EscapeDataManager::Destroy(); }

  // Gives the id of whatever content covers the tile, so it serves for holes as well as men. It
  // throws PuzzleError when the tile is empty, for instance once its man has run off.
  int ManAt(const TileCoord& coord) const { return manager_->GetContentIdByCoord(coord); }
  // The cast is unchecked: the coordinate must be one covered by a hole.
  EscapeTileContent_NormalHole& Hole(const TileCoord& coord) const {
    return static_cast<EscapeTileContent_NormalHole&>(*manager_->MapData().FindContent(ManAt(coord)));
  }
  // A man runs into a hole and arrives.
  EscapeDataManager::HoleCollectEndUpdateInfo Enter(const TileCoord& man, const TileCoord& hole,
                                                    bool forced = false) {
    // Both ids are read before anything moves, because the first start call takes the man off his
    // tile and a lookup by coordinate would then throw.
    const int man_id = ManAt(man);
    const int hole_id = ManAt(hole);
    manager_->SetManCollectByHoleStart(man_id, hole_id, 1);
    manager_->SetHoleCollectManStart(hole_id, man_id, 1);
    // This is the step that counts the man; its result names the holes whose limit or second layer
    // changed, which need not include the hole he entered.
    auto info = manager_->SetHoleCollectManEnd(hole_id, man_id, 1, forced);
    manager_->SetManCollectByHoleEnd(man_id, hole_id, 1);
    return info;
  }

  EscapeDataManager* manager_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(EscapeDataManagerTest, LifecycleAndQueries) {
  EXPECT_EQ(EscapeDataManager::Instance(), manager_);
  EXPECT_EQ(manager_->LoadedLevelConfig().Level, 3);
  EXPECT_EQ(manager_->GetAllContentByType(MapElementType::Man).size(), 16u);
  EXPECT_EQ(manager_->StationData().SubStations().size(), 2u);
  EXPECT_EQ(manager_->GoalData().TotalScore(), 12);
  // A miss sets the out pointer to null instead of leaving the earlier content in it, and a
  // coordinate off the board is a plain miss, not an error.
  IEscapeTileContentData* content = nullptr;
  EXPECT_TRUE(manager_->HasMapContent({0, 0}, content));
  EXPECT_EQ(content->GetContentId(), ManAt({0, 0}));
  EXPECT_FALSE(manager_->HasMapContent({-1, 0}, content));
  EXPECT_EQ(content, nullptr);
  // Kept for the comparison after the reload: the id counter runs on across managers, so the same
  // tile gets a higher id the second time.
  const int first_id = ManAt({0, 0});

  EscapeDataManager::Destroy();
  EXPECT_EQ(EscapeDataManager::Instance(), nullptr);
  // Destroying when there is no instance does nothing.
  EscapeDataManager::Destroy();
  manager_ = &EscapeDataManager::Create();
  EXPECT_FALSE(manager_->IsLoaded());
  EXPECT_THROW(manager_->MapData(), PuzzleError);
  manager_->Load(CountingBoard(), {{32}}, TwoLanes(), {});
  EXPECT_GT(ManAt({0, 0}), first_id) << "ids are never reused";
}

// Follows one red hole with limit 4 and a blue layer of 2 through three entries, the loss of its
// layer and the entry of a man of another colour.
TEST_F(EscapeDataManagerTest, HoleCountingTable) {
  // Blue men fill the red hole's layer; a red man forced in meanwhile is held back; the layer then goes.
  auto info = Enter({0, 0}, {0, 4});
  EXPECT_EQ(info.UpdatedSecondLayerHoleIds, std::set<int>{ManAt({0, 4})});
  // The layer still lacks one blue man, so the red man is held back. The hole is nevertheless
  // reported as a changed limit hole.
  info = Enter({2, 0}, {0, 4}, true);
  EXPECT_EQ(info.UpdatedLimitHoleIds, std::set<int>{ManAt({0, 4})});
  EXPECT_EQ(Hole({0, 4}).CollectedCountBeforeSecondLayerUnlock(), 1);
  Enter({1, 0}, {0, 4});
  EXPECT_TRUE(manager_->TryDestroySecondLayerHole(ManAt({0, 4}), 1));
  // The collected count of 3 is the two blue men plus the red man who was held back. Only the red
  // one uses up the limit, so 4 - 1 = 3 places remain.
  EXPECT_EQ(Hole({0, 4}).CollectedCount(), 3);
  EXPECT_EQ(Hole({0, 4}).RemainLimitCount(), 3);

  // A green man entering the red hole counts on the green hole.
  info = Enter({4, 0}, {0, 4});
  EXPECT_EQ(info.UpdatedLimitHoleIds, std::set<int>{ManAt({4, 4})});
  EXPECT_EQ(Hole({4, 4}).CollectedCount(), 1);
  EXPECT_EQ(Hole({0, 4}).CollectedCount(), 3);
}

TEST_F(EscapeDataManagerTest, ManWithoutAnyRoomChangesNoCounter) {
  // Four green men use up the green hole's limit of 4.
  for (const TileCoord& green : {TileCoord(4, 0), TileCoord(5, 0), TileCoord(4, 1), TileCoord(5, 1)}) {
    Enter(green, {4, 4});
  }
  EXPECT_EQ(Hole({4, 4}).RemainLimitCount(), 0);
  // Starts at -1 to prove that a refused call writes 0 into the out parameter rather than leaving
  // it alone.
  int counted = -1;
  EXPECT_FALSE(manager_->DecreaseLimitHoleByColor(1, kGreen, 300, counted)) << "no green hole has room";
  EXPECT_EQ(counted, 0);
  EXPECT_EQ(Hole({4, 4}).CollectedCount(), 4);

  auto map = CountingBoard();
  // The refill replaces the property at (4,4), limit included. The board now has no green hole,
  // and the one the green man enters has neither a limit nor a layer.
  FillTiles(map, 4, 4, 4, 10, Colour(kBlue));
  EscapeDataManager::Destroy();
  manager_ = &EscapeDataManager::Create();
  manager_->Load(map, {{32}}, TwoLanes(), {});
  const auto info = Enter({4, 0}, {4, 4});
  EXPECT_TRUE(info.UpdatedLimitHoleIds.empty()) << "a hole without limit or layer counts nobody";
  EXPECT_TRUE(info.UpdatedSecondLayerHoleIds.empty());
  EXPECT_EQ(Hole({4, 4}).CollectedCount(), 0);
}

// While the blue layer is closed, red men can only wait, yet each waiting man already takes one of
// the 4 places. Without that, more men could be let in than the limit can hold once the layer
// goes.
TEST_F(EscapeDataManagerTest, HeldBackMenTakeRoom) {
  const int red_hole = ManAt({0, 4});
  int counted = 0;
  // The numbers 100 to 103 stand in for four different men and are not taken from the board. Each
  // is accepted by the red hole, the fifth man is refused.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(manager_->DecreaseLimitHoleByColor(1, kRed, 100 + i, counted));
  }
  EXPECT_EQ(counted, red_hole);
  EXPECT_FALSE(manager_->DecreaseLimitHoleByColor(1, kRed, 200, counted)) << "four red men already wait";
  EXPECT_EQ(counted, 0);
}

TEST_F(EscapeDataManagerTest, LimitHoleIsDestroyedOnlyWhenFull) {
  Recorder recorder("r", log_);
  manager_->Listener().MapTileContentChangeListeners.Add(&recorder);
  manager_->Listener().HoleListeners.Add(&recorder);
  const int green_hole = ManAt({4, 4});
  // Three of four men: the hole still has room for one, so the attempt to destroy it must fail
  // without announcing anything.
  for (const TileCoord& green : {TileCoord(4, 0), TileCoord(5, 0), TileCoord(4, 1)}) {
    Enter(green, {4, 4});
  }
  log_.clear();
  EXPECT_FALSE(manager_->TryDestroyLimitHole(green_hole, 1));
  EXPECT_TRUE(log_.empty());
  Enter({5, 1}, {4, 4});
  // Drops the lines written by the fourth man's own run, so that the log holds the destruction
  // only.
  log_.clear();
  EXPECT_TRUE(manager_->TryDestroyLimitHole(green_hole, 1));
  // One line for each of the 4 x 4 tiles, from (4,4) at index 0 to (7,7) at index 15, then the
  // line for the hole itself. Listeners thus hear that the hole is over after its tiles have been
  // cleared.
  ASSERT_EQ(log_.size(), 17u);
  EXPECT_EQ(log_.front(), "r: removed (4,4)");
  EXPECT_EQ(log_[15], "r: removed (7,7)");
  EXPECT_EQ(log_.back(), "r: hole over " + std::to_string(green_hole));
  EXPECT_EQ(testing::TileAt(manager_->MapData(), {5, 5}).State(), EscapeTileState::Idle);
  // A hole that is already gone is refused, so a repeated call does no harm.
  EXPECT_FALSE(manager_->TryDestroyLimitHole(green_hole, 1));
}

TEST_F(EscapeDataManagerTest, ManRunningIntoAHoleLeavesHisTile) {
  Recorder recorder("r", log_);
  manager_->Listener().MapTileContentChangeListeners.Add(&recorder);
  manager_->Listener().HoleListeners.Add(&recorder);
  const int man = ManAt({2, 0});
  const int hole = ManAt({0, 4});
  // The group calls bracket the calls for single men: "will remove" is heard before the first tile
  // is freed and "after remove" once the men are on their way.
  manager_->SetManGroupsCollectByHoleStart({{man}}, hole, 1);
  manager_->SetManCollectByHoleStart(man, hole, 1);
  manager_->SetHoleCollectManStart(hole, man, 1);
  manager_->SetManGroupsCollectByHoleEnd({{man}}, hole, 1);
  // The man is looked up by id because his tile no longer leads to him.
  const auto& man_data = static_cast<EscapeTileContent_Man&>(*manager_->MapData().FindContent(man));
  EXPECT_EQ(man_data.State(), EscapeManState::CollectRunningToHole);
  EXPECT_EQ(Hole({0, 4}).State(), EscapeHoleState::Collecting);
  IEscapeTileContentData* content = nullptr;
  // The tile is free as soon as the run starts, not when the man arrives. The man himself stays in
  // the model, so lookups by id and by type still find him.
  EXPECT_FALSE(manager_->HasMapContent({2, 0}, content));
  EXPECT_THROW(manager_->GetContentIdByCoord({2, 0}), PuzzleError);
  EXPECT_EQ(log_, (std::vector<std::string>{"r: will remove 1", "r: removed (2,0)",
                                            "r: running " + std::to_string(man), "r: after remove 1"}));
  EXPECT_EQ(manager_->GetAllContentByType(MapElementType::Man).size(), 16u) << "contents stay registered";
}

// Takes three red men from the board into sub-station 0 and on into the red box, checking the
// states at each stage.
TEST_F(EscapeDataManagerTest, StationSeatsAndGivesOut) {
  Recorder recorder("r", log_);
  manager_->Listener().GoalChangeListeners.Add(&recorder);
  const std::vector<int> men{ManAt({2, 0}), ManAt({3, 0}), ManAt({2, 1})};
  for (std::size_t i = 0; i < men.size(); ++i) {
    // Each man is given his seat, 0 to 2, before his run starts. The first colour seated stains
    // the sub-station, which is then red until it is emptied.
    manager_->AddCollectToStation(1, men[i], 0, static_cast<int>(i));
    manager_->SetManCollectByStationStart(men[i], 0, 1);
  }
  auto& sub_station = *manager_->StationData().SubStation(0);
  EXPECT_EQ(sub_station.StainColorId(), kRed);
  EXPECT_EQ(sub_station.State(), EscapeSubStationState::Collecting_In);
  // The sub-station goes back to Idle once all three men who started have arrived.
  for (const int man : men) {
    manager_->SetManCollectByStationEnd(man, 0, 1);
  }
  EXPECT_EQ(sub_station.State(), EscapeSubStationState::Idle);
  int index = -1;
  int count = 0;
  // Finds a sub-station that can give out red men and how many; both values are passed on to the
  // calls below.
  ASSERT_TRUE(manager_->StationData().TryGetFirstCollectOutValidIndex(kRed, index, count));
  manager_->SetStationCollectOutToGoalStart(2, index, 1);
  EXPECT_EQ(sub_station.State(), EscapeSubStationState::Collecting_Out);
  // The men come back in seat order. This call empties the sub-station, which clears its stain to
  // -1, and changes the box's data before any man has run there.
  const auto given = manager_->AddCollectStationToGoal(2, index, 1, count);
  EXPECT_EQ(given, men);
  EXPECT_EQ(sub_station.StainColorId(), -1);
  manager_->SetManCollectFromStationToGoalStart(2, index, 1, given);
  EXPECT_EQ(manager_->GoalData().GoalItem(1)->State(), EscapeGoalItemState::Collecting);
  manager_->SetManCollectFromStationToGoalEnd(2, index, 1, given);
  manager_->SetStationCollectOutToGoalEnd(2, index, 1);
  // The data change is announced once for all three men, the end of the run once per man with a
  // count of 1.
  EXPECT_EQ(log_, (std::vector<std::string>{"r: data 1 1 3", "r: anim end 1 1 1", "r: anim end 1 1 1",
                                            "r: anim end 1 1 1"}));
  EXPECT_EQ(manager_->GoalData().CollectedScore(), 3);
  // With 3 of its 4 men the box is not full and goes back to Idle.
  EXPECT_EQ(manager_->GoalData().GoalItem(1)->State(), EscapeGoalItemState::Idle);
  EXPECT_EQ(static_cast<EscapeTileContent_Man&>(*manager_->MapData().FindContent(men[0])).State(),
            EscapeManState::Collected);
  // The sub-station has been emptied, so not even one man can be taken from it. In the next call
  // sub-station 9 does not exist, as the level has two.
  EXPECT_THROW(manager_->AddCollectStationToGoal(3, 0, 1, 1), PuzzleError) << "bounds overflow";
  EXPECT_THROW(manager_->AddCollectToStation(3, men[0], 9, 0), PuzzleError);
  EXPECT_EQ(log_.size(), 4u) << "failed operations announce nothing";
}

// Three ways into box 1 apart from the station: straight from the board, out of the fail pool, and
// by a revive.
TEST_F(EscapeDataManagerTest, BoardToGoalAndDeadPoolAndRevive) {
  Recorder recorder("r", log_);
  manager_->Listener().GoalChangeListeners.Add(&recorder);
  const int man = ManAt({2, 0});
  const int lost = ManAt({3, 0});
  // The data is announced here, at the add; "anim end" follows only from the matching end call.
  // The other two men get no such call, so each leaves a single line.
  manager_->AddCollectMapToGoal(1, man, 1);
  manager_->SetManCollectFromMapToGoalStart(man, 1, 1);
  manager_->SetManCollectFromMapToGoalEnd(man, 1, 1);
  // Going into the fail pool is not a goal change, so goal listeners hear nothing until the man is
  // moved on to the box.
  manager_->AddFailCollectInfo(1, lost);
  manager_->SetManCollectFailStart(lost, 1);
  manager_->SetManCollectFailEnd(lost, 1);
  EXPECT_EQ(manager_->FailData().GetAll(), std::vector<int>{lost});
  manager_->AddFailPoolToGoal(lost, 1);
  EXPECT_TRUE(manager_->FailData().GetAll().empty());
  manager_->ReviveCollectManFromStationToGoal(ManAt({2, 1}), 1);
  EXPECT_EQ(manager_->GoalData().GoalItem(1)->CollectedList().size(), 3u);
  EXPECT_EQ(log_, (std::vector<std::string>{"r: data 0 1 1", "r: anim end 0 1 1", "r: data 3 1 1",
                                            "r: data 2 1 1"}));
  EXPECT_THROW(manager_->AddCollectMapToGoal(1, man, 99), PuzzleError);
}

TEST_F(EscapeDataManagerTest, LaneAndLinkTurnOuts) {
  EscapeDataManager::Destroy();
  manager_ = &EscapeDataManager::Create();
  // As the usual lanes, but box 2 in lane 0 is linked with box 3 in lane 1, so the two have to
  // leave together.
  manager_->Load(CountingBoard(), {{32}},
                 {{{{1, kRed, 4, false, 0}, {2, kBlue, 4, false, 0}}, {{3, kGreen, 4, false, 0}}}, {{2, 3}}},
                 {});
  Recorder recorder("r", log_);
  manager_->Listener().BoxLayoutChangeListener.Add(&recorder);
  auto& goal = manager_->GoalData();
  // A copy of the list, not a reference: the turn takes box 1 out of the lane, and lane0[1] must
  // still mean box 2 afterwards.
  const auto lane0 = goal.Item(0).Items();
  manager_->SetGoalTurnOutStart(1, 0, {});
  EXPECT_EQ(goal.Item(0).State(), EscapeGoalGroupState::Idle) << "an empty plan starts nothing";
  // Box 1 leaves and box 2 stays in the lane, moving up to layout index 0 when the turn ends.
  const std::vector<ItemTurnOutCalculateInfo> plan{{ItemTurnState::Remove, lane0[0], 0, false},
                                                   {ItemTurnState::None, lane0[1], 1, false}};
  manager_->SetGoalTurnOutStart(1, 0, plan);
  EXPECT_EQ(lane0[0]->State(), EscapeGoalItemState::TurningOut);
  EXPECT_EQ(goal.Item(0).State(), EscapeGoalGroupState::Turning);
  manager_->SetGoalTurnOutEnd(1, 0, plan);
  EXPECT_EQ(goal.Item(0).State(), EscapeGoalGroupState::Idle);
  EXPECT_EQ(lane0[1]->LayoutIndex(), 0);

  // Box 2 has become the front of lane 0, level with box 3 at the front of lane 1, so the linked
  // pair can now turn out.
  manager_->SetGoalLinkTurnOutStart(2, 1);
  EXPECT_EQ(goal.Item(1).State(), EscapeGoalGroupState::Turning);
  EXPECT_EQ(goal.GoalItem(3)->State(), EscapeGoalItemState::TurningOut);
  CalculateTurnInfoResult result;
  // Items() is read afresh, because index 0 of lane 0 is now box 2. Both boxes are the last of
  // their lanes, so both lanes end up Empty and the link disappears with them.
  result.Detail = {{ItemTurnState::Remove_linked, goal.Item(0).Items()[0], 0, true},
                   {ItemTurnState::Remove_linked, goal.Item(1).Items()[0], 0, true}};
  manager_->SetGoalLinkTurnOutEnd(2, 1, result);
  EXPECT_EQ(goal.Item(0).State(), EscapeGoalGroupState::Empty);
  EXPECT_EQ(goal.Item(1).State(), EscapeGoalGroupState::Empty);
  EXPECT_EQ(goal.ExistsItemsCount(), 0);
  EXPECT_TRUE(goal.GetLinkIds().empty());
  EXPECT_EQ(log_,
            (std::vector<std::string>{"r: box gone 1", "r: moved 2", "r: box gone 2", "r: box gone 3"}));
}

TEST_F(EscapeDataManagerTest, ContentsAddedDuringPlay) {
  Recorder recorder("r", log_);
  manager_->Listener().MapTileContentChangeListeners.Add(&recorder);
  const int red_man = ManAt({2, 0});
  // Frees (2,0), since a new man can only be put on an empty tile. The man who leaves is still
  // found by id, which the next call relies on.
  manager_->SetManCollectByHoleStart(red_man, ManAt({0, 4}), 1);
  log_.clear();
  auto& man = manager_->AddContentsFromMultiManGroup(red_man, {2, 0}, kBlue);
  EXPECT_EQ(man.State(), EscapeManState::Idle);
  EXPECT_EQ(man.ColorId(), kBlue);
  EXPECT_EQ(ManAt({2, 0}), man.GetContentId());
  EXPECT_THROW(manager_->AddContentsFromMultiManGroup(red_man, {2, 0}, kBlue), PuzzleError) << "tile taken";

  // This entrance is never added to the board; it only supplies men. Its own tiles, (2,2) to
  // (3,3), therefore stay free for the wood further down.
  EscapeTileContent_Entrance entrance(0);
  entrance.Init({{2, 2}, {3, 2}, {2, 3}, {3, 3}},
                {.ColorIds = {{kGreen, kGreen, kGreen, kGreen}}, .Direction = 4, .Width = 2, .Height = 2});
  const std::size_t contents = manager_->MapData().TileContents().size();
  // The preview leaves the men inside the entrance, so the same four can still be popped out
  // later.
  const auto blocked = entrance.PreviewInnerMans();
  EXPECT_THROW(manager_->AddContentsFromEntrance(blocked, 0), PuzzleError) << "(2,0) holds the new blue man";
  // One taken tile fails the whole batch: the free tiles get nobody, and no content is left behind
  // without a place.
  EXPECT_EQ(manager_->MapData().TileContents().size(), contents) << "nothing added";
  // Clears the remaining tiles of the 2 x 2 block in front of the entrance; the blue man on the
  // fourth is sent off after the loop.
  for (const TileCoord& coord : {TileCoord(3, 0), TileCoord(2, 1), TileCoord(3, 1)}) {
    manager_->SetManCollectByHoleStart(ManAt(coord), ManAt({0, 4}), 1);
  }
  manager_->SetManCollectByHoleStart(man.GetContentId(), ManAt({0, 4}), 1);
  log_.clear();
  manager_->AddContentsFromEntrance(entrance.PopOutMans(), 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"r: added (2,0)", "r: added (3,0)", "r: added (2,1)",
                                            "r: added (3,1)"}));

  log_.clear();
  // Content built outside the manager has to draw its id from the same generator, or it could
  // clash with one already on the board.
  auto wood = std::make_shared<EscapeTileContent_Wood>(EscapeGameDefine::MapContentIdGenerate());
  const std::vector<TileCoord> covers{{2, 2}, {3, 2}, {2, 3}, {3, 3}};
  wood->Init(covers);
  Recorder second("s", log_);
  manager_->Listener().MapTileContentChangeListeners.Add(&second);
  manager_->AddContentsFromManWood(covers, wood);
  // Two listeners times four tiles. The first listener hears all four before the second hears any,
  // so index 3 is the last line of "r" and index 4 the first of "s".
  ASSERT_EQ(log_.size(), 8u);
  EXPECT_EQ(log_[3], "r: added (3,3)");
  EXPECT_EQ(log_[4], "s: added (2,2)");
  EXPECT_EQ(ManAt({3, 3}), wood->GetContentId());
}

TEST_F(EscapeDataManagerTest, HiddenMenAndLocks) {
  auto map = CountingBoard();
  MapElementProperty hidden = Colour(kRed);
  hidden.Hidden = true;
  // Hidden men, the key and the lock are part of the level record and must be set before Load;
  // this is why the fixture's board is replaced.
  FillTiles(map, 2, 0, 2, 2, hidden);
  map.Tiles[0][4].Property.LockKeyColorId = kGreen;
  map.Tiles[4][4].Property.HasLock = true;
  EscapeDataManager::Destroy();
  manager_ = &EscapeDataManager::Create();
  manager_->Load(map, {{32}}, TwoLanes(), {});
  const int hidden_man = ManAt({2, 0});
  // The list may contain ids that are not men: the hole's id is passed over without an error. Only
  // men named in the list are shown, so the neighbour at (3,0) stays hidden.
  manager_->SetHiddenManShown({hidden_man, ManAt({0, 4})});
  EXPECT_FALSE(static_cast<EscapeTileContent_Man&>(*manager_->MapData().FindContent(hidden_man)).IsHidden());
  EXPECT_TRUE(
      static_cast<EscapeTileContent_Man&>(*manager_->MapData().FindContent(ManAt({3, 0}))).IsHidden());
  // The hole with the key comes first, the locked one second. Unlocking uses up the key, and a
  // man's id in the key's place throws.
  manager_->SetLockHoleUnlocked(ManAt({0, 4}), ManAt({4, 4}));
  EXPECT_FALSE(Hole({0, 4}).HasKey());
  EXPECT_FALSE(Hole({4, 4}).IsLocked());
  EXPECT_THROW(manager_->SetLockHoleUnlocked(hidden_man, ManAt({4, 4})), PuzzleError);
}

TEST_F(EscapeDataManagerTest, OnePreparedPropAtATime) {
  Recorder recorder("r", log_);
  manager_->Listener().PropActionListeners.Add(&recorder);
  manager_->SetPreparedProp(PropType::Rainbow);
  // Ignored, because Rainbow is still prepared: the second prop neither replaces it nor is
  // announced.
  manager_->SetPreparedProp(PropType::UFO);
  EXPECT_EQ(manager_->GameStateData().TryGetPreparedProp(), PropType::Rainbow);
  // With false the prop is put away silently. The next call finds nothing prepared and so
  // announces nothing either, even with true.
  manager_->UnsetPreparedProp(false);
  manager_->UnsetPreparedProp(true);
  manager_->SetPreparedProp(PropType::UFO);
  manager_->UnsetPreparedProp(true);
  manager_->SetUsedProp(PropType::StationPlus);
  manager_->AddPropCount(PropType::UFO, 3);
  EXPECT_EQ(log_, (std::vector<std::string>{"r: prepared Rainbow", "r: prepared UFO", "r: cancelled UFO",
                                            "r: used StationPlus", "r: add UFO 3"}));
}

TEST_F(EscapeDataManagerTest, ListenersInOrderWithRemovalDuringAnAnnouncement) {
  Recorder first("a", log_);
  Recorder second("b", log_);
  Recorder third("c", log_);
  Recorder late("late", log_);
  auto& holes = manager_->Listener().HoleListeners;
  holes.Add(&first);
  holes.Add(&second);
  holes.Add(&third);
  // Changes the list while it is being walked: one listener already called, one still to come, and
  // one new.
  first.on_clicked = [&] {
    holes.Remove(&first);
    holes.Remove(&second);
    holes.Add(&late);
  };
  manager_->NotifyHoleClicked(5, std::nullopt);
  EXPECT_EQ(log_, (std::vector<std::string>{"a: clicked 5", "b: clicked 5", "c: clicked 5"}))
      << "removed listeners hear the announcement in progress, an added one does not";
  log_.clear();
  // The first recorder is no longer in the list, so its hook does not run again and "late" is not
  // added a second time.
  manager_->NotifyHoleClicked(6, PropType::UFO);
  EXPECT_EQ(log_, (std::vector<std::string>{"c: clicked 6 UFO", "late: clicked 6 UFO"}));
}

TEST_F(EscapeDataManagerTest, ListenersMayCallBackAndAThrowingOneEndsTheAnnouncement) {
  Recorder outer("outer", log_);
  Recorder inner("inner", log_);
  auto& holes = manager_->Listener().HoleListeners;
  holes.Add(&outer);
  holes.Add(&inner);
  bool nested = false;
  outer.on_clicked = [&] {
    // The flag stops the recursion: without it each click heard by the outer recorder would send
    // another one without end.
    if (!nested) {
      nested = true;
      manager_->NotifyHoleClicked(2, std::nullopt);
    }
  };
  manager_->NotifyHoleClicked(1, std::nullopt);
  // The inner announcement runs to its end before the outer one goes on, so the second recorder
  // hears click 2 before click 1.
  EXPECT_EQ(log_, (std::vector<std::string>{"outer: clicked 1", "outer: clicked 2", "inner: clicked 2",
                                            "inner: clicked 1"}));

  log_.clear();
  outer.on_clicked = [] { throw PuzzleError("listener failed"); };
  EXPECT_THROW(manager_->NotifyHoleClicked(3, std::nullopt), PuzzleError);
  // The exception reaches the caller, and the second recorder never hears click 3.
  EXPECT_EQ(log_, std::vector<std::string>{"outer: clicked 3"});

  manager_->Release();
  // Releasing twice is allowed. The listener lists themselves remain usable afterwards, only
  // empty.
  manager_->Release();
  EXPECT_EQ(holes.Count(), 0u);
}

// These calls are static and need no manager. Each table maps an id to its level; the last
// argument remembers the level of the latest notice, so that none is given twice.
TEST(UnlockNoticeTest, PropsAtTheirLevelAndFeaturesOneLevelLater) {
  EscapeDataManager::UnlockTable props;
  props.InsertOrAssign(10, 4);
  props.InsertOrAssign(11, 6);
  EscapeDataManager::UnlockTable features;
  features.InsertOrAssign(7, 5);
  int cur_prop = 0;
  int cur_feature = 0;
  EXPECT_EQ(EscapeDataManager::TryFeatureUnlock(5, features, cur_feature), std::nullopt);
  // Feature 7 is listed at level 5 and is announced at 5 + 1 = 6. The remembered value is the
  // level played, 6, not the one in the table.
  EXPECT_EQ(EscapeDataManager::TryFeatureUnlock(6, features, cur_feature), 7);
  EXPECT_EQ(cur_feature, 6);
  EXPECT_EQ(EscapeDataManager::TryFeatureUnlock(6, features, cur_feature), std::nullopt);
  EXPECT_EQ(EscapeDataManager::TryPropUnlock(6, props, cur_prop), 11);
  EXPECT_EQ(cur_prop, 6);
  // Prop 10 matches level 4, but the remembered level is already 6, so nothing is reported.
  EXPECT_EQ(EscapeDataManager::TryPropUnlock(4, props, cur_prop), std::nullopt) << "already past level 4";
  EXPECT_EQ(EscapeDataManager::TryPropUnlock(6, props, cur_prop), std::nullopt);
}

}  // namespace
}  // namespace escape
