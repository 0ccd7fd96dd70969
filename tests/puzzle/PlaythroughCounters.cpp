/*
 * Tallies where the men and boxes of a level ended up, from its goal, station, fail and map data,
 * and prints the result as one line. Printing runs over a table of names and member pointers,
 * which the scenario reader uses as well, so a new counter needs an entry in that table and a line
 * in Of.
 */
#include "PlaythroughCounters.h"

#include <algorithm>
#include <climits>
#include <sstream>

#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"

namespace escape::test {

const std::vector<PlaythroughCounters::Field>& PlaythroughCounters::Fields() {
  // The order here is the order in which ToString prints.
  static const std::vector<Field> fields{
      {"boxed", &PlaythroughCounters::Boxed},      {"turned_out", &PlaythroughCounters::TurnedOut},
      {"seated", &PlaythroughCounters::Seated},    {"dead", &PlaythroughCounters::Dead},
      {"on_board", &PlaythroughCounters::OnBoard}, {"steps", &PlaythroughCounters::Steps}};
  return fields;
}

PlaythroughCounters PlaythroughCounters::Of(EscapeDataManager& data) {
  PlaythroughCounters counters;
  const EscapeGoalData& goal = data.GoalData();
  counters.Boxed = goal.CollectedScore();
  // Boxes that have turned out are the total less those still there.
  counters.TurnedOut = goal.TotalItemCount() - goal.ExistsItemsCount();
  for (const auto& sub_station : data.StationData().SubStations()) {
    counters.Seated += static_cast<int>(sub_station->Seats().size());
  }
  counters.Dead = static_cast<int>(data.FailData().GetAll().size());
  int least_steps = INT_MAX;
  for (const auto& content : data.MapData().TileContents()) {
    if (content->GetContentType() == MapElementType::Man) {
      const EscapeManState state = static_cast<const EscapeTileContent_Man&>(*content).State();
      // Men in other states are still among the contents but do not count as standing on the
      // board.
      counters.OnBoard += state == EscapeManState::Idle || state == EscapeManState::BufLocked ? 1 : 0;
    } else if (content->GetContentType() == MapElementType::NormalHole) {
      // Every hole counts each productive plain tap; a revive adds one to a bomb hole that went off.
      least_steps =
          std::min(least_steps, static_cast<const EscapeTileContent_NormalHole&>(*content).ClickHoleValid());
    }
  }
  // INT_MAX is left only when the map has no hole, which counts as 0 steps.
  counters.Steps = least_steps == INT_MAX ? 0 : least_steps;
  return counters;
}

std::string PlaythroughCounters::ToString() const {
  std::ostringstream text;
  const char* separator = "";
  for (const Field& field : Fields()) {
    text << separator << field.Name << " " << this->*field.Value;
    separator = ", ";
  }
  return text.str();
}

}  // namespace escape::test
