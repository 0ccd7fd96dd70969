/*
 * Compares the parts of a level's model with each other and returns a readable line for each
 * contradiction. Tiles, boxes and men are checked after any step, while the checks for leftover
 * movement apply when no process end is pending, since states in between are legal until then. The
 * checks share one list of messages and keep going after a finding, so one call can report several
 * broken rules.
 */
#include "ModelInvariants.h"

#include <algorithm>

#include "puzzle/model/EscapeTileContent_Man.h"

namespace escape::test {

namespace {

std::string Describe(const IEscapeTileContentData& content) {
  std::string text = std::string(MapElementTypeName(content.GetContentType())) + " " +
                     std::to_string(content.GetContentId());
  // The type is tested first because the static_cast to a man is valid for that content type
  // alone.
  if (content.GetContentType() == MapElementType::Man) {
    const auto state = static_cast<const EscapeTileContent_Man&>(content).State();
    text += " (state " + std::to_string(static_cast<int>(state)) + ")";
  }
  return text;
}

// The states of a man who has left the board and not yet arrived anywhere.
bool IsOnTheWay(EscapeManState state) {
  switch (state) {
    case EscapeManState::CollectRunningToHole:
    case EscapeManState::CollectEnterInHole:
    case EscapeManState::CollectRunningToStation:
    case EscapeManState::CollectingStationToGoal:
    case EscapeManState::CollectingMapToGoal:
    case EscapeManState::CollectFailStart:
      return true;
    default:
      return false;
  }
}

bool IsArriving(const IEscapeTileContentData& content) {
  return content.GetContentType() == MapElementType::Man &&
         static_cast<const EscapeTileContent_Man&>(content).State() == EscapeManState::None;
}

// One matching tile is enough. The comparison is by address, so another content with the same id
// would not count.
bool HoldsATile(const EscapeMapData& map, const IEscapeTileContentData& content) {
  for (const TileCoord& cover : content.Covers()) {
    const EscapeTileData* tile = map.TileDict().TryGetValue(cover);
    if (tile != nullptr && tile->ContentData() == &content) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> ModelInvariants::Check(RuleLevel& level) {
  // With no process end pending, nothing is left that could finish a movement, so the stricter
  // rest checks apply.
  return Check(level.Data(), level.Rules(), level.Processes().PendingCount() == 0);
}

std::vector<std::string> ModelInvariants::Check(EscapeDataManager& data, EscapeService& rules, bool at_rest) {
  std::vector<std::string> broken;
  CheckTiles(data, broken);
  CheckBoxes(data, broken);
  CheckMen(data, at_rest, broken);
  if (at_rest) {
    CheckRest(data, rules, broken);
  }
  return broken;
}

void ModelInvariants::CheckTiles(EscapeDataManager& data, std::vector<std::string>& broken) {
  const EscapeMapData& map = data.MapData();
  // The comparison runs both ways: first from each content to the tiles it covers, then from each
  // tile back to its content. The first pass alone would miss a tile that holds a content whose
  // covers lie elsewhere.
  const auto& tiles = map.TileDict();
  // Per tile: whether its content is one that covers it.
  std::vector<char> held_by_a_cover(static_cast<std::size_t>(tiles.Width() * tiles.Height()), 0);
  for (const auto& content : map.TileContents()) {
    const bool arriving = IsArriving(*content);
    const bool on_board = content->IsAttachedToMap();
    for (const TileCoord& cover : content->Covers()) {
      const EscapeTileData* tile = tiles.TryGetValue(cover);
      const bool holds = tile != nullptr && tile->ContentData() == content.get();
      if (holds) {
        // The index is row by row: on a board 8 wide, (3,2) maps to 2 * 8 + 3 = 19. It is reached
        // when the tile exists, which keeps a cover off the board from indexing outside the
        // vector. The mark is set before arriving men are skipped, or the second pass would report
        // their tiles.
        held_by_a_cover[static_cast<std::size_t>(cover.Y() * tiles.Width() + cover.X())] = 1;
      }
      // A man arriving from an entrance or a multi-man group holds his tile before he becomes Idle.
      if (arriving) {
        continue;
      }
      if (on_board && !holds) {
        broken.push_back(Describe(*content) + " is on the board but tile " + cover.ToString() +
                         " does not hold it");
      } else if (!on_board && holds) {
        broken.push_back(Describe(*content) + " has left the board but tile " + cover.ToString() +
                         " holds it");
      }
    }
  }
  for (const TileCoord& coord : tiles.AllHasValueCoords()) {
    const EscapeTileData* tile = tiles.TryGetValue(coord);
    const IEscapeTileContentData* held = tile != nullptr ? tile->ContentData() : nullptr;
    if (held == nullptr) {
      continue;
    }
    // Comparing pointers also catches a tile that holds a different object from the one registered
    // under the same id.
    if (map.FindContent(held->GetContentId()) != held) {
      broken.push_back("tile " + coord.ToString() + " holds an unregistered content");
      continue;
    }
    if (held_by_a_cover[static_cast<std::size_t>(coord.Y() * tiles.Width() + coord.X())] == 0) {
      broken.push_back("tile " + coord.ToString() + " holds " + Describe(*held) +
                       ", which does not cover it");
    }
  }
}

void ModelInvariants::CheckBoxes(EscapeDataManager& data, std::vector<std::string>& broken) {
  EscapeGoalData& goal = data.GoalData();
  for (int lane = 0; lane < goal.GroupCount(); ++lane) {
    for (const auto& box : goal.Item(lane).Items()) {
      // A full box is fine: with a goal of 4, four men pass and a fifth is reported.
      if (static_cast<int>(box->CollectedList().size()) > box->GoalCount()) {
        broken.push_back("box " + std::to_string(box->Id()) + " holds " +
                         std::to_string(box->CollectedList().size()) + " men but needs " +
                         std::to_string(box->GoalCount()));
      }
    }
  }
}

// Gathers every listing of a man from boxes, seats and dead pool, then walks the registered men
// and counts the places of each. The board is no list of men, so it is added from the man's own
// state.
void ModelInvariants::CheckMen(EscapeDataManager& data, bool at_rest, std::vector<std::string>& broken) {
  // Where each man is listed, by man id in listing order; named only when something is broken, since the
  // fuzzed tap sequences check after every step.
  enum class Where { Box, Seat, DeadPool, Board };
  struct Place {
    int ManId;
    Where Kind;
    int Id;
  };
  const auto name = [](const Place& place) {
    switch (place.Kind) {
      case Where::Box:
        return "box " + std::to_string(place.Id);
      case Where::Seat:
        return "seat of " + std::to_string(place.Id);
      case Where::DeadPool:
        // The explicit std::string keeps all returns of the lambda the same type, which deducing
        // its return type requires.
        return std::string("dead pool");
      case Where::Board:
        break;
    }
    return std::string("board");
  };
  std::vector<Place> places;
  EscapeGoalData& goal = data.GoalData();
  for (int lane = 0; lane < goal.GroupCount(); ++lane) {
    for (const auto& box : goal.Item(lane).Items()) {
      for (const int man : box->CollectedList()) {
        places.push_back({man, Where::Box, box->Id()});
      }
    }
  }
  for (const auto& sub_station : data.StationData().SubStations()) {
    for (const int man : sub_station->Seats()) {
      places.push_back({man, Where::Seat, sub_station->Id()});
    }
  }
  for (const int man : data.FailData().GetAll()) {
    places.push_back({man, Where::DeadPool, 0});
  }
  // Sorting by man id puts all listings of one man side by side for the binary search below. The
  // stable sort keeps the order box, seat, dead pool within a man, so messages come out the same
  // each time.
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.ManId < b.ManId; });
  std::vector<Place> listed;
  for (const IEscapeTileContentData* content : data.MapData().GetContentsByType(MapElementType::Man)) {
    const auto& man = static_cast<const EscapeTileContent_Man&>(*content);
    const auto first = std::lower_bound(places.begin(), places.end(), man.GetContentId(),
                                        [](const Place& place, int id) { return place.ManId < id; });
    // The vector is reused for all men, so it must be emptied here, or the places of the previous
    // man would count for this one.
    listed.clear();
    for (auto place = first; place != places.end() && place->ManId == man.GetContentId(); ++place) {
      listed.push_back(*place);
    }
    // An arriving man is not yet attached to the map but may already hold his tile, and that
    // counts as standing on the board.
    if (man.IsAttachedToMap() || (IsArriving(man) && HoldsATile(data.MapData(), man))) {
      listed.push_back({man.GetContentId(), Where::Board, 0});
    }
    // Two entries in the same list count as well, so a man seated twice is reported just like one
    // who is both seated and in a box.
    if (listed.size() > 1) {
      std::string where;
      for (const Place& place : listed) {
        where += " " + name(place);
      }
      broken.push_back(Describe(man) + " is in several places:" + where);
    }
    const bool on_the_way = IsOnTheWay(man.State());
    // A box that turned out leaves its lane with its men.
    const bool in_a_box_gone = man.State() == EscapeManState::Collected;
    // Having no place is legal while a man is on his way, after his box has left, or in state None
    // before he arrives.
    if (listed.empty() && !on_the_way && !in_a_box_gone && man.State() != EscapeManState::None) {
      broken.push_back(Describe(man) + " is nowhere");
    }
    // A collected man with one listing must be in a box. Several listings were already reported
    // above, and none means that his box has gone.
    if (in_a_box_gone && listed.size() == 1 && listed.front().Kind != Where::Box) {
      broken.push_back(Describe(man) + " is collected but listed on the " + name(listed.front()));
    }
    // A man on his way may have one listing or none during play; at rest the state itself is the
    // error, because no pending end remains to move him on.
    if (at_rest && on_the_way) {
      broken.push_back(Describe(man) + " is still on his way with no process running");
    }
  }
}

// Call this at rest, as it treats a running animation or a passing game state as an error, and
// both are normal while processes have ends to come.
void ModelInvariants::CheckRest(EscapeDataManager& data, EscapeService& rules,
                                std::vector<std::string>& broken) {
  if (rules.IsMapContentProcessRunning()) {
    broken.push_back("a rule service reports a running animation with no process end pending");
  }
  // These four states can last without a process behind them, including the wait for a revive. Any
  // other state needs a process to leave it, so at rest the level would hang there.
  switch (data.GameStateData().State()) {
    case EscapeGameState::Running:
    case EscapeGameState::Success:
    case EscapeGameState::FailWaitRevive:
    case EscapeGameState::Failed:
      break;
    default:
      broken.push_back("the level is stuck in state " +
                       std::to_string(static_cast<int>(data.GameStateData().State())) +
                       " with no process running");
  }
}

}  // namespace escape::test
