/*
 * Pins down the bookkeeping of the station, game state and fail data models without a board.
 * Stations are filled directly through their sub-stations, and the tests then check which one
 * takes the next man or gives men up, including what the output arguments hold after a miss. The
 * other tests cover state transitions, the prepared prop and removal from the fail pool.
 */
#include <gtest/gtest.h>

#include "TestColours.h"
#include "puzzle/model/EscapeFailData.h"
#include "puzzle/model/EscapeGameStateData.h"
#include "puzzle/model/EscapeStationData.h"
#include "puzzle/model/PuzzleError.h"

namespace escape {
namespace {

using test::kBlue;
using test::kRed;

// Fills sub-station index with count men of colour, as the model manager seats them.
void Seat(EscapeStationData& station, int index, int colour, int count) {
  auto* sub_station = station.SubStation(index);
  for (int i = 0; i < count; ++i) {
    if (sub_station->IsEmpty()) {
      sub_station->SetStainColorId(colour);
    }
    sub_station->AddContent(100 * index + i);
  }
}

TEST(StationTest, SubStationsAndRuntimeAdditions) {
  EscapeStationData station({4, 4, 4});
  ASSERT_EQ(station.SubStations().size(), 3u);
  EXPECT_EQ(station.SubStations()[2]->Id(), 2);
  EXPECT_EQ(station.RuntimeAddedCount(), 0);
  // The new sub-station takes the next index as its id and may have another size than the first
  // ones.
  const auto& added = station.AddNewEmptySubstation(32);
  EXPECT_EQ(added.Id(), 3);
  EXPECT_EQ(added.LimitCount(), 32);
  EXPECT_EQ(station.RuntimeAddedCount(), 1);
  // Four sub-stations exist now, so 4 is the first index past the end; both ends give null instead
  // of throwing.
  EXPECT_EQ(station.SubStation(4), nullptr);
  EXPECT_EQ(station.SubStation(-1), nullptr);
}

TEST(StationTest, SeatChoiceForAManGoingIn) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> fill;  // colour, count per sub-station of 4 seats
    bool found;
    int sub_station;
    int seat;
  };
  // The seat is the next free one: two red men in seats 0 and 1 give seat 2, while a newly opened
  // sub-station gives seat 0.
  const Case cases[] = {
      {"partly filled same colour first", {{kRed, 2}, {0, 0}, {kRed, 4}}, true, 0, 2},
      {"full same colour opens the empty one", {{kRed, 4}, {0, 0}}, true, 1, 0},
      {"other colour and no empty one", {{kBlue, 1}}, false, -1, -1},
  };
  for (const Case& c : cases) {
    EscapeStationData station(std::vector<int>(c.fill.size(), 4));
    for (std::size_t i = 0; i < c.fill.size(); ++i) {
      Seat(station, static_cast<int>(i), c.fill[i].first, c.fill[i].second);
    }
    // Preset to a value no case expects, so a miss must actually write -1 to both.
    int sub_station = 99;
    int seat = 99;
    EXPECT_EQ(station.TryGetFirstCollectInValidIndex(kRed, sub_station, seat), c.found) << c.name;
    EXPECT_EQ(sub_station, c.sub_station) << c.name;
    EXPECT_EQ(seat, c.seat) << c.name;
  }
}

TEST(StationTest, FewestMenLeaveFirstAndRunningInIsPassedOver) {
  EscapeStationData station({4, 4, 4});
  Seat(station, 0, kRed, 3);
  Seat(station, 1, kRed, 2);
  Seat(station, 2, kRed, 1);
  // Man 200 is the one Seat put into sub-station 2. While he is running in, that sub-station is
  // skipped although it has the fewest men, so the choice falls on sub-station 1 with two.
  station.SubStation(2)->SetCollectingManStart(1, 200);
  int index = -5;
  int count = -5;
  ASSERT_TRUE(station.TryGetFirstCollectOutValidIndex(kRed, index, count));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(station.GetIdleNonEmptySubStations().size(), 2u);
  // A miss overwrites the earlier result with -1 and 0.
  EXPECT_FALSE(station.TryGetFirstCollectOutValidIndex(kBlue, index, count));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(count, 0);
  // Ending the run with the same arguments makes the sub-station idle again, and its single man
  // now wins.
  station.SubStation(2)->SetCollectingManEnd(1, 200);
  EXPECT_EQ(station.SubStation(2)->State(), EscapeSubStationState::Idle);
  ASSERT_TRUE(station.TryGetFirstCollectOutValidIndex(kRed, index, count));
  EXPECT_EQ(index, 2);
}

TEST(StationTest, PopOutTakesTheLastSeatedMen) {
  EscapeSubStationData sub_station(0, 32);
  for (const int id : {5, 8, 9}) {
    sub_station.AddContent(id);
  }
  // The popped men come back in seating order, 8 before 9.
  EXPECT_EQ(sub_station.PopOutContent(2), (std::vector<int>{8, 9}));
  EXPECT_EQ(sub_station.Seats(), std::vector<int>{5});
  // Only one man is left, so asking for two must throw and, as checked below, leave him seated.
  try {
    sub_station.PopOutContent(2);
    FAIL() << "overflow accepted";
  } catch (const PuzzleError& error) {
    EXPECT_STREQ(error.what(), "bounds overflow");
  }
  EXPECT_EQ(sub_station.Seats(), std::vector<int>{5});
}

TEST(GameStateTest, FreshStateAndTransitions) {
  EscapeGameStateData state;
  EXPECT_EQ(state.State(), EscapeGameState::None);
  EXPECT_EQ(state.TryGetPreparedProp(), std::nullopt);
  // A fresh state already reports a fail type, so that value alone does not show that a game has
  // failed; IsAlreadyFailOrSuccess does.
  EXPECT_EQ(state.RecentFailType(), GameFailType::CollectDead);
  state.ChangeState_Reviving();
  // Reviving is neither playable nor finished, so both questions answer no.
  EXPECT_FALSE(state.IsUserActionConsiderValid());
  EXPECT_FALSE(state.IsAlreadyFailOrSuccess());
  state.ChangeState_Running();
  EXPECT_TRUE(state.IsUserActionConsiderValid());
  state.ChangeState_FailWaitRevive(GameFailType::BombFire);
  EXPECT_TRUE(state.IsAlreadyFailOrSuccess());
  EXPECT_EQ(state.RecentFailType(), GameFailType::BombFire);
  state.SetPreparedProp(PropType::Rainbow);
  EXPECT_EQ(state.TryGetPreparedProp(), PropType::Rainbow);
  state.UnsetPreparedProp();
  EXPECT_EQ(state.TryGetPreparedProp(), std::nullopt);
}

TEST(FailDataTest, RemovesOnlyTheOldestOccurrenceAndHandsOutCopies) {
  EscapeFailData pool;
  pool.AddContent(1, 7);
  pool.AddContent(1, 8);
  pool.AddContent(2, 7);
  auto all = pool.GetAll();
  all.clear();
  EXPECT_EQ(pool.GetAll().size(), 3u);
  // Removal matches the second argument of AddContent. From 7, 8, 7 the first 7 goes and 8, 7
  // remain, in their order.
  pool.RemoveContent(7);
  EXPECT_EQ(pool.GetAll(), (std::vector<int>{8, 7}));
  // An id that is not in the pool is ignored.
  pool.RemoveContent(42);
  EXPECT_EQ(pool.GetAll().size(), 2u);
}

}  // namespace
}  // namespace escape
