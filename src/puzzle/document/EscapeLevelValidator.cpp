/*
 * Checks a level's map, goal and station records against the rules and throws LevelDocumentError
 * at the first broken one, leaving the records unchanged. The map goes through a MapRules object
 * made for that one check; goal and station each have a free function. The order of the map steps
 * matters: claiming footprints collects the entrance anchors, the men step collects wood-man tiles
 * and the buff step collects ice tiles. The entrance step then reads all three, so it must come
 * after them.
 */
#include "puzzle/document/EscapeLevelValidator.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <unordered_set>

#include "puzzle/document/LevelDocumentError.h"
#include "puzzle/model/EscapeMapDefine.h"
#include "puzzle/model/PuzzleTypes.h"
#include "puzzle/model/TileCoordEx.h"

namespace escape {

namespace {

constexpr int kBlockSide = 2;
// The tiles of one 2 x 2 block. It is also the divisor for hole limits and goal counts, and the
// size of an entrance round.
constexpr int kMenPerBlock = 4;
constexpr int kStationSeats = 32;

// Names a tile by the document's own indexing, x before y, because Tiles is stored by column. Tile
// (3, 5) is reported under "Tiles"[3][5].
std::string TileField(const TileCoord& coord) {
  return "\"Tiles\"[" + std::to_string(coord.X()) + "][" + std::to_string(coord.Y()) + "] at " +
         coord.ToString();
}

// Keeps references to the document name and the map, so both must outlive it. The claimed tiles
// and the collected sets are never cleared, so one object serves one Check.
class MapRules {
 public:
  MapRules(const std::string& document, const EscapeMapEditorData& map)
      : document_(document), map_(map), claimed_(static_cast<std::size_t>(map.MapW * map.MapH), false) {}

  void Check() {
    // Comes first because the block rules build on it: with even sides, a 2 x 2 block that starts
    // at even coordinates on the board also ends on it. At a width of 7, a block at x = 6 would
    // need column 7.
    CheckSides();
    ClaimContents();
    CheckMen();
    CheckBuffs();
    CheckEntrances();
    CheckBarrierInfo();
  }

 private:
  [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
    throw LevelDocumentError(document_, field, reason);
  }
  [[noreturn]] void FailAt(const TileCoord& coord, const std::string& reason) const {
    Fail(TileField(coord), reason);
  }

  bool Inside(const TileCoord& coord) const {
    return coord.X() >= 0 && coord.X() < map_.MapW && coord.Y() >= 0 && coord.Y() < map_.MapH;
  }
  MapElementType KindAt(const TileCoord& coord) const { return ToMapElementType(map_.TileAt(coord).Type); }
  const MapElementProperty& PropertyAt(const TileCoord& coord) const { return map_.TileAt(coord).Property; }
  // Row by row index: on a board 6 wide, tile (4, 1) is entry 1 * 6 + 4 = 10. The return type is
  // the proxy of vector<bool>, so assigning to it sets the stored bit. There is no bounds check;
  // callers test Inside first or walk the board's own range.
  std::vector<bool>::reference Claimed(const TileCoord& coord) {
    return claimed_[static_cast<std::size_t>(coord.Y() * map_.MapW + coord.X())];
  }

  void CheckSides() const {
    if (map_.MapW % 2 != 0) {
      Fail("\"MapW\"", std::to_string(map_.MapW) + " is odd");
    }
    if (map_.MapH % 2 != 0) {
      Fail("\"MapH\"", std::to_string(map_.MapH) + " is odd");
    }
  }

  // Walks the board in the parser's order and claims each content's footprint, so that overlaps, footprints
  // leaving the board and misplaced anchors are found before the parser meets them.
  void ClaimContents() {
    for (int y = 0; y < map_.MapH; ++y) {
      for (int x = 0; x < map_.MapW; ++x) {
        const TileCoord coord(x, y);
        // The walk goes up from the bottom row and left to right, so the first unclaimed tile met
        // of a block is its lowest left one, the anchor. The block's other tiles are claimed at
        // that moment and skipped here.
        if (Claimed(coord)) {
          continue;
        }
        switch (KindAt(coord)) {
          // Left unclaimed, yet a footprint reaching over such a tile still fails in ClaimBlock,
          // because the kinds differ.
          case MapElementType::None:
            break;
          case MapElementType::Empty:
          // Men are claimed tile by tile; whether they form whole blocks is left to CheckMen.
          case MapElementType::Man:
            Claimed(coord) = true;
            break;
          case MapElementType::Wood:
            ClaimBlock(coord, EscapeMapDefine::NormalWoodSize.X, "wood");
            break;
          case MapElementType::UpDownBarrier:
            ClaimBlock(coord, EscapeMapDefine::NormalWoodSize.X, "barrier");
            break;
          case MapElementType::NormalHole:
            ClaimBlock(coord, EscapeMapDefine::NormalHoleSize.X, "hole");
            CheckHole(coord);
            break;
          case MapElementType::Entrance:
            ClaimEntrance(coord);
            break;
        }
      }
    }
  }

  // Claims a side x side square going right and up from the anchor. Any conflict throws, so a
  // return means that the whole footprint was free, on the board and of one kind.
  void ClaimBlock(const TileCoord& anchor, int side, const std::string& what) {
    // A block drawn one tile off shows up here: if its lowest left tile is (3, 2), the walk meets
    // it there and the odd x refuses it.
    if (anchor.X() % 2 != 0 || anchor.Y() % 2 != 0) {
      FailAt(anchor, what + " anchored at odd coordinates");
    }
    const MapElementType kind = KindAt(anchor);
    for (int row = 0; row < side; ++row) {
      for (int column = 0; column < side; ++column) {
        const TileCoord cover = anchor.Add(column, row);
        // Must precede the tests below, since both Claimed and KindAt index without a bounds
        // check.
        if (!Inside(cover)) {
          FailAt(anchor, what + " leaves the board at " + cover.ToString());
        }
        // Outside holes, the tiles must also share their Value, so two entrances with keys 1 and 2
        // cannot pass as one block. The other tiles of a hole may differ from the anchor, whose
        // properties are the ones CheckHole reads.
        if (Claimed(cover) || KindAt(cover) != kind ||
            (kind != MapElementType::NormalHole && PropertyAt(cover).Value != PropertyAt(anchor).Value)) {
          FailAt(cover, "overlaps the " + what + " anchored at " + anchor.ToString());
        }
        Claimed(cover) = true;
      }
    }
  }

  void ClaimEntrance(const TileCoord& anchor) {
    const int number = PropertyAt(anchor).Value;
    // Finding the record here is what lets CheckEntrances use at() on the same key later without a
    // miss.
    const auto record = map_.EntranceDic.find(number);
    if (record == map_.EntranceDic.end()) {
      FailAt(anchor, "entrance " + std::to_string(number) + " has no record in \"EntranceDic\"");
    }
    // PopoutTiles relies on this size: it takes the four tiles of a 2 x 2 block and shifts them by
    // the width or height.
    if (record->second.Width != kBlockSide || record->second.Height != kBlockSide) {
      Fail("\"EntranceDic\"[\"" + std::to_string(number) + "\"]",
           "entrances must be 2 x 2 (\"w\" = \"h\" = 2)");
    }
    ClaimBlock(anchor, kBlockSide, "entrance");
    entrances_.push_back(anchor);
  }

  void CheckHole(const TileCoord& anchor) {
    const MapElementProperty& hole = PropertyAt(anchor);
    if (hole.Value <= 0) {
      FailAt(anchor, "hole colour \"a\" must be above 0");
    }
    // A limit of 0 or below is not tested. Otherwise 12 passes, while 10 leaves a remainder of 2
    // and is refused.
    if (hole.Limit > 0 && hole.Limit % kMenPerBlock != 0) {
      FailAt(anchor, "hole limit \"l\" " + std::to_string(hole.Limit) + " is not a multiple of 4");
    }
    // The second limit counts only when the hole has a second colour; without one, any "l2" is
    // accepted.
    if (hole.Value2 > 0 && hole.Limit2 > 0 && hole.Limit2 % kMenPerBlock != 0) {
      FailAt(anchor, "second layer limit \"l2\" " + std::to_string(hole.Limit2) + " is not a multiple of 4");
    }
    if (hole.HoleMultiColorId > 0 && hole.HoleMultiColorId == hole.Value) {
      FailAt(anchor, "second colour \"hmc\" repeats the hole's colour");
    }
    // The insert runs only for locked holes, so unlocked holes may repeat a colour freely. It
    // fails when an earlier locked hole already put the same colour in the set.
    if (hole.HasLock && !lock_colors_.insert(hole.Value).second) {
      FailAt(anchor, "a second locked hole of colour " + std::to_string(hole.Value));
    }
  }

  void CheckMen() {
    for (int y = 0; y < map_.MapH; ++y) {
      for (int x = 0; x < map_.MapW; ++x) {
        const TileCoord coord(x, y);
        if (KindAt(coord) == MapElementType::Man) {
          CheckMan(coord);
        }
      }
    }
  }

  // Runs for every man, so a complete block is examined from each of its four tiles, and an
  // incomplete one is found from whichever man the walk meets first.
  void CheckMan(const TileCoord& coord) {
    const MapElementProperty& man = PropertyAt(coord);
    if (man.Value <= 0) {
      FailAt(coord, "man colour \"a\" must be above 0");
    }
    if (man.MultiGroup > 0 && man.InverseWood) {
      FailAt(coord, "a man cannot be both multi-man (\"m\") and wood man (\"iw\")");
    }
    if (man.MultiGroup > 0 && man.MultiColor <= 0) {
      FailAt(coord, "multi-man colour \"mc\" must be above 0");
    }
    // A man at (5, 2) belongs to the block at (4, 2), whose tiles are (4, 2), (5, 2), (4, 3) and
    // (5, 3).
    const TileCoord block = TileCoordEx::Align2(coord);
    for (const TileCoord& other : TileCoordEx::UnAlign2(block)) {
      // Inside has to be asked first, as KindAt reads the tile directly.
      if (!Inside(other) || KindAt(other) != MapElementType::Man) {
        FailAt(coord,
               "men must stand in whole 2 x 2 blocks; the block at " + block.ToString() + " is incomplete");
      }
      const MapElementProperty& mate = PropertyAt(other);
      // These five properties decide whether men are of one kind. A new property that must be
      // equal across a block has to be added here.
      if (mate.Value != man.Value || mate.Hidden != man.Hidden || mate.InverseWood != man.InverseWood ||
          mate.MultiGroup != man.MultiGroup || mate.MultiColor != man.MultiColor) {
        FailAt(coord, "the block at " + block.ToString() + " mixes men of different kinds");
      }
    }
    // Remembered for CheckEntrances, which refuses to release men onto these tiles.
    if (man.InverseWood) {
      man_wood_tiles_.insert(coord);
    }
  }

  void CheckBuffs() {
    // Keyed by kind and tile together and shared by all buffs. Ice and a man bomb may therefore
    // lie on the same tile, while two ice buffs may not, and a tile listed twice in one buff fails
    // as well.
    std::set<std::pair<int, TileCoord>, CoordLess> used;
    for (std::size_t i = 0; i < map_.BufList.size(); ++i) {
      const EscapeBufEditorData& buff = map_.BufList[i];
      const auto type = static_cast<MapBufType>(buff.BufType);
      // Other kinds are passed over without any check, not refused.
      if (type != MapBufType::Ice && type != MapBufType::ManBomb) {
        continue;
      }
      const std::string field = "\"BufList\"[" + std::to_string(i) + "]";
      if (buff.Value <= 0) {
        Fail(field + ".\"v\"", "must be above 0");
      }
      if (buff.CoverCoords.empty()) {
        Fail(field + ".\"covers\"", "empty");
      }
      // Built from the full list before the loop, so a tile's block mates may come later in
      // "covers" than the tile itself.
      const std::unordered_set<TileCoord> covers(buff.CoverCoords.begin(), buff.CoverCoords.end());
      for (const TileCoord& cover : buff.CoverCoords) {
        const std::string cover_field = field + ".\"covers\" at " + cover.ToString();
        if (!Inside(cover)) {
          Fail(cover_field, "outside the board");
        }
        if (KindAt(cover) != MapElementType::Man) {
          Fail(cover_field, "a buff lies only on men");
        }
        for (const TileCoord& mate : TileCoordEx::UnAlign2(TileCoordEx::Align2(cover))) {
          if (!covers.contains(mate)) {
            Fail(cover_field, "covers must be whole 2 x 2 blocks of men; " + mate.ToString() + " is missing");
          }
        }
        if (!used.insert({buff.BufType, cover}).second) {
          Fail(cover_field, "already under another buff of the same kind");
        }
        // Only ice matters to CheckEntrances; tiles under a man bomb may receive men from an
        // entrance.
        if (type == MapBufType::Ice) {
          ice_tiles_.insert(cover);
        }
      }
    }
  }

  void CheckEntrances() const {
    for (const TileCoord& anchor : entrances_) {
      const int number = PropertyAt(anchor).Value;
      const EscapeEntranceEditorData& record = map_.EntranceDic.at(number);
      const std::string field = "\"EntranceDic\"[\"" + std::to_string(number) + "\"]";
      // Takes None and Bottom as the two ends of MapDirection. A direction added to the enum must
      // fall within them, and needs its own case in PopoutTiles.
      if (record.Direction < static_cast<int>(MapDirection::None) ||
          record.Direction > static_cast<int>(MapDirection::Bottom)) {
        Fail(field + ".\"d\"", std::to_string(record.Direction) + " is no direction");
      }
      for (std::size_t i = 0; i < record.ColorIds.size(); ++i) {
        const std::vector<int>& round = record.ColorIds[i];
        // The size is compared first, so an empty round is never asked for its front, neither here
        // nor in the condition below, which stops at !uniform. An entrance without any rounds
        // passes.
        const bool uniform =
            round.size() == static_cast<std::size_t>(kMenPerBlock) &&
            std::all_of(round.begin(), round.end(), [&](int c) { return c == round.front(); });
        if (!uniform || round.front() <= 0) {
          Fail(field + ".\"q\"[" + std::to_string(i) + "]", "each round must be 4 men of one colour above 0");
        }
      }
      for (const TileCoord& popout : PopoutTiles(anchor, record)) {
        if (!Inside(popout)) {
          FailAt(anchor, "entrance releases men outside the board at " + popout.ToString());
        }
        if (ice_tiles_.contains(popout)) {
          FailAt(anchor, "entrance releases men under ice at " + popout.ToString());
        }
        if (man_wood_tiles_.contains(popout)) {
          FailAt(anchor, "entrance releases men onto a wood-man block at " + popout.ToString());
        }
      }
    }
  }

  // Shifts the entrance's own four tiles by its size, which gives the adjoining block. For an
  // anchor at (4, 4) facing Bottom with height 2, the result is (4, 2), (5, 2), (4, 3) and (5, 3).
  // None releases men the same way as Bottom. The direction must already be in range, since an
  // unknown value would yield no tiles.
  static std::vector<TileCoord> PopoutTiles(const TileCoord& anchor, const EscapeEntranceEditorData& record) {
    std::vector<TileCoord> tiles;
    for (const TileCoord& cover : TileCoordEx::UnAlign2(anchor)) {
      switch (static_cast<MapDirection>(record.Direction)) {
        case MapDirection::Right:
          tiles.push_back(cover.AddX(record.Width));
          break;
        case MapDirection::Left:
          tiles.push_back(cover.AddX(-record.Width));
          break;
        case MapDirection::Top:
          tiles.push_back(cover.AddY(record.Height));
          break;
        case MapDirection::Bottom:
        case MapDirection::None:
          tiles.push_back(cover.AddY(-record.Height));
          break;
      }
    }
    return tiles;
  }

  // Reads nothing that the earlier steps collect, so its place in Check is free once the sides are
  // known.
  void CheckBarrierInfo() const {
    for (const auto& [group, coords] : map_.UpDownBarrierInfo) {
      for (const TileCoord& coord : coords) {
        if (!Inside(coord)) {
          Fail("\"UpDownBarrierInfo\"[\"" + std::to_string(group) + "\"] at " + coord.ToString(),
               "outside the board");
        }
      }
    }
  }

  // Gives std::set a strict order by kind, then x, then y. Two entries count as equal only when
  // all three match, which is what makes the duplicate test in CheckBuffs exact.
  struct CoordLess {
    bool operator()(const std::pair<int, TileCoord>& a, const std::pair<int, TileCoord>& b) const {
      return std::tuple(a.first, a.second.X(), a.second.Y()) <
             std::tuple(b.first, b.second.X(), b.second.Y());
    }
  };

  const std::string& document_;
  const EscapeMapEditorData& map_;
  std::vector<bool> claimed_;
  std::vector<TileCoord> entrances_;
  std::set<int> lock_colors_;
  std::unordered_set<TileCoord> ice_tiles_;
  std::unordered_set<TileCoord> man_wood_tiles_;
};

void CheckGoal(const std::string& document, const EscapeGoalEditorData& goal) {
  // Filled across all lanes before the links are looked at, because a link group may name boxes
  // from any lane.
  std::set<int> ids;
  for (std::size_t lane = 0; lane < goal.Groups.size(); ++lane) {
    for (std::size_t i = 0; i < goal.Groups[lane].size(); ++i) {
      const GoalEditorElement& box = goal.Groups[lane][i];
      const std::string field = "\"data\"[" + std::to_string(lane) + "][" + std::to_string(i) + "]";
      if (!ids.insert(box.Id).second) {
        throw LevelDocumentError(document, field + ".\"i\"",
                                 "box id " + std::to_string(box.Id) + " is repeated");
      }
      if (box.ColorId <= 0) {
        throw LevelDocumentError(document, field + ".\"x\"", "colour must be above 0");
      }
      // 8 passes; 0 and 6 are both refused.
      if (box.Count <= 0 || box.Count % kMenPerBlock != 0) {
        throw LevelDocumentError(document, field + ".\"y\"",
                                 std::to_string(box.Count) + " is not a positive multiple of 4");
      }
      if (box.IceCount < 0) {
        throw LevelDocumentError(document, field + ".\"ic\"", "must not be negative");
      }
    }
  }
  // Also catches a goal whose lanes exist but hold no boxes.
  if (ids.empty()) {
    throw LevelDocumentError(document, "\"data\"", "no goal box");
  }
  // Shared by all groups, so a box fails both when two groups name it and when one group names it
  // twice.
  std::set<int> linked;
  for (std::size_t i = 0; i < goal.Links.size(); ++i) {
    for (const int id : goal.Links[i]) {
      const std::string field = "\"links\"[" + std::to_string(i) + "]";
      if (!ids.contains(id)) {
        throw LevelDocumentError(document, field, "names box " + std::to_string(id) + " that no lane holds");
      }
      if (!linked.insert(id).second) {
        throw LevelDocumentError(document, field, "box " + std::to_string(id) + " is linked twice");
      }
    }
  }
}

void CheckStation(const std::string& document, const EscapeStationEditorData& station) {
  if (station.Blocks.empty()) {
    throw LevelDocumentError(document, "\"Blocks\"", "no sub-station");
  }
  for (std::size_t i = 0; i < station.Blocks.size(); ++i) {
    // The count must match exactly: 64 seats have to be written as two entries of 32, not one of
    // 64.
    if (station.Blocks[i] != kStationSeats) {
      throw LevelDocumentError(document, "\"Blocks\"[" + std::to_string(i) + "]",
                               std::to_string(station.Blocks[i]) + " seats; sub-stations hold 32");
    }
  }
}

}  // namespace

void EscapeLevelValidator::Validate(const EscapeLevelDocuments& documents,
                                    const EscapeLevelDocumentNames& document_paths) {
  MapRules(document_paths.Map, documents.Map).Check();
  CheckGoal(document_paths.Goal, documents.Goal);
  CheckStation(document_paths.Station, documents.Station);
}

}  // namespace escape
