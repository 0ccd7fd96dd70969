/*
 * Turns fuzz bytes into the texts of a level's map, goal and station and hands them to the real
 * reader. Make draws the map first and the goal after it from the same FuzzBytes, so the order of
 * reads decides which byte means what. FuzzMap places one content per free cell and holds men and
 * buffs back until Document, when the cells in front of all entrances are known. Used-up input
 * reads as 0, so a short input still gives three complete documents.
 */
#include "fuzz/FuzzBoardDocuments.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/LevelDocumentText.h"
#include "puzzle/document/LevelDocumentError.h"
#include "puzzle/model/PuzzleTypes.h"

namespace escape::fuzz {

namespace {

using nlohmann::json;

constexpr int kColourCount = 3;

// The board's tiles, by x then y, each as its document text: a block of tiles shares one written tile, so
// that a fuzz input does not build and write a document object per tile.
using TileTexts = std::vector<std::vector<std::string>>;

std::string Tile(MapElementType type, json property) {
  return json{{"t", static_cast<int>(type)}, {"p", std::move(property)}}.dump();
}

// The position is in cells but the side is in tiles, 2 for a cell and 4 for a hole. Cell (1, 0)
// with side 2 fills x 2 to 3 and y 0 to 1. Nothing is checked here, so the caller must keep the
// square on the board.
void FillTiles(TileTexts& tiles, int cell_x, int cell_y, int side, const std::string& tile) {
  for (int x = cell_x * 2; x < cell_x * 2 + side; ++x) {
    for (int y = cell_y * 2; y < cell_y * 2 + side; ++y) {
      tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = tile;
    }
  }
}

// Lists the cell's four tiles with x running fastest: cell (1, 0) gives [2,0], [3,0], [2,1],
// [3,1].
json CellCovers(int cell_x, int cell_y) {
  json covers = json::array();
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) {
      covers.push_back(json::array({cell_x * 2 + dx, cell_y * 2 + dy}));
    }
  }
  return covers;
}

json HoleProperty(FuzzBytes& bytes) {
  const int colour = bytes.Pick(1, kColourCount);
  json property{{"a", colour}, {"l", 4 * bytes.Pick(0, 4)}};
  // Each bit switches one extra on, and most extras draw a byte of their own only when their bit
  // is set. How much a hole reads therefore depends on this byte.
  const std::uint8_t extras = bytes.Next();
  if ((extras & 1) != 0) {
    property["a2"] = bytes.Pick(1, kColourCount);
    property["l2"] = 4 * bytes.Pick(1, 2);
  }
  if ((extras & 2) != 0) {
    // The next colour round, so it always differs from the hole's own: 1 gives 2, 2 gives 3 and 3
    // gives 1.
    property["hmc"] = colour % kColourCount + 1;
  }
  if ((extras & 4) != 0) {
    property["bo"] = bytes.Pick(1, 4);
  }
  if ((extras & 8) != 0) {
    property["ice"] = bytes.Pick(1, 4);
  }
  if ((extras & 16) != 0) {
    property["ke"] = bytes.Pick(1, kColourCount);
  }
  if ((extras & 32) != 0) {
    property["lo"] = true;
    // lo never comes without ke. If bit 16 was set as well, this second draw replaces the first.
    property["ke"] = bytes.Pick(1, kColourCount);
  }
  return property;
}

using Cell = std::pair<int, int>;

// The cells an entrance at (cell_x, cell_y) may release onto, one per direction, kept on the board.
std::vector<std::pair<MapDirection, Cell>> EntranceFronts(int cell_x, int cell_y, int cells_w, int cells_h) {
  // The list is never empty, which PlaceEntrance relies on when it takes a remainder by its size:
  // boards are at least two cells wide, so there is a neighbour to the left or right.
  std::vector<std::pair<MapDirection, Cell>> fronts;
  if (cell_x > 0) {
    fronts.push_back({MapDirection::Left, {cell_x - 1, cell_y}});
  }
  if (cell_y + 1 < cells_h) {
    fronts.push_back({MapDirection::Top, {cell_x, cell_y + 1}});
  }
  if (cell_x + 1 < cells_w) {
    fronts.push_back({MapDirection::Right, {cell_x + 1, cell_y}});
  }
  if (cell_y > 0) {
    // None releases downward as well.
    fronts.push_back({MapDirection::Bottom, {cell_x, cell_y - 1}});
    fronts.push_back({MapDirection::None, {cell_x, cell_y - 1}});
  }
  return fronts;
}

// Zero to three rounds of four men of one colour each.
json EntranceRounds(FuzzBytes& bytes) {
  json rounds = json::array();
  // Counting down lets the number of rounds be drawn once, in the loop's start, before the
  // colours.
  for (int round = bytes.Pick(0, 4); round > 0; --round) {
    const int colour = bytes.Pick(1, kColourCount);
    rounds.push_back(json::array({colour, colour, colour, colour}));
  }
  return rounds;
}

// The map document, one content per free cell, bottom row first; a hole takes 2 x 2 cells.
class FuzzMap {
 public:
  FuzzMap(int cells_w, int cells_h)
      : cells_w_(cells_w),
        cells_h_(cells_h),
        taken_(static_cast<std::size_t>(cells_w),
               std::vector<bool>(static_cast<std::size_t>(cells_h), false)),
        tiles_(static_cast<std::size_t>(cells_w * 2),
               std::vector<std::string>(static_cast<std::size_t>(cells_h * 2),
                                        Tile(MapElementType::Empty, json{{"a", 0}}))) {}

  // Going row by row from the bottom matters: a hole claims the cell to its right and the two
  // above, which have not been visited yet, so it never covers content placed earlier.
  void Fill(FuzzBytes& bytes) {
    for (int cell_y = 0; cell_y < cells_h_; ++cell_y) {
      for (int cell_x = 0; cell_x < cells_w_; ++cell_x) {
        if (!Taken(cell_x, cell_y)) {
          PlaceCell(bytes, cell_x, cell_y);
        }
      }
    }
  }

  // The map document's text.
  std::string Document() const {
    // Works on a copy, so the men written below leave the map itself unchanged.
    TileTexts tiles = tiles_;
    for (const auto& [cell, man] : men_) {
      json property = man;
      // Entrances release no men onto wood man blocks.
      if (entrance_fronts_.contains(cell)) {
        property.erase("iw");
      }
      FillTiles(tiles, cell.first, cell.second, 2, Tile(MapElementType::Man, property));
    }
    json buffs = json::array();
    for (const auto& [cell, buff] : buffs_) {
      // Entrances release no men under ice.
      if (buff["type"] != static_cast<int>(MapBufType::Ice) || !entrance_fronts_.contains(cell)) {
        buffs.push_back(buff);
      }
    }
    json map{{"MapW", cells_w_ * 2}, {"MapH", cells_h_ * 2}, {"BufList", std::move(buffs)}};
    // The two optional fields are left out, not written empty, when the map has no barrier or no
    // entrance.
    if (!barrier_locks_.empty()) {
      map["UpDownBarrierInfo"] = barrier_locks_;
    }
    if (!entrances_.empty()) {
      map["EntranceDic"] = entrances_;
    }
    // Joined by hand because the tiles are already text; the outer array runs over x and the inner
    // over y. MapW, MapH and BufList are always present, so a field always follows the comma after
    // the tiles.
    std::string text = "{\"Tiles\":[";
    for (std::size_t x = 0; x < tiles.size(); ++x) {
      text += x == 0 ? "[" : ",[";
      for (std::size_t y = 0; y < tiles[x].size(); ++y) {
        if (y > 0) {
          text += ',';
        }
        text += tiles[x][y];
      }
      text += ']';
    }
    // The other fields follow the tiles in the same object.
    return text + "]," + map.dump().substr(1);
  }

 private:
  // Returns the vector's bit reference, so the same call serves for reading and for marking a
  // cell.
  std::vector<bool>::reference Taken(int cell_x, int cell_y) {
    return taken_[static_cast<std::size_t>(cell_x)][static_cast<std::size_t>(cell_y)];
  }

  void PlaceCell(FuzzBytes& bytes, int cell_x, int cell_y) {
    const std::uint8_t kind = bytes.Next();
    // The low three bits choose the content and the higher ones give its details, which saves
    // bytes. Kind 18 has 18 % 8 = 2, plain men, and 18 >> 3 = 2 makes their colour 3. Kind 0
    // leaves the cell empty, so used-up input adds nothing more.
    switch (kind % 8) {
      case 0:
        break;
      case 1:
        PlaceEntrance(bytes, cell_x, cell_y);
        break;
      case 2:
        PlaceMen(kind, json{{"a", 1 + (kind >> 3) % kColourCount}}, cell_x, cell_y);
        break;
      case 3:
        PlaceMen(kind, SpecialMan(bytes, kind), cell_x, cell_y);
        break;
      case 4:
        FillTiles(tiles_, cell_x, cell_y, 2, Tile(MapElementType::Wood, json{{"a", 0}}));
        break;
      case 5: {
        // Kind 77 is a barrier, as 77 % 8 = 5; 77 >> 3 = 9 is odd, which gives group 2, and its
        // bit 0x40 sets h.
        const int group = 1 + (kind >> 3) % 2;
        FillTiles(tiles_, cell_x, cell_y, 2,
                  Tile(MapElementType::UpDownBarrier, json{{"a", group}, {"h", (kind & 0x40) != 0}}));
        // Every group in use needs its entry, but a second barrier of the group only writes the
        // same empty list again.
        barrier_locks_[std::to_string(group)] = json::array();
        break;
      }
      default:
        PlaceHole(bytes, cell_x, cell_y);
        break;
    }
  }

  // Multi-men of one of two groups, a wood man block, or plain men.
  static json SpecialMan(FuzzBytes& bytes, std::uint8_t kind) {
    json property{{"a", 1 + (kind >> 3) % kColourCount}};
    // A byte of 13 gives multi-men, as 13 % 3 = 1, with group 1 + 3 % 2 = 2 and mc 1 + 1 % 3 = 2.
    const std::uint8_t special = bytes.Next();
    if (special % 3 == 1) {
      property["m"] = 1 + (special >> 2) % 2;
      property["mc"] = 1 + (special >> 3) % kColourCount;
    } else if (special % 3 == 2) {
      property["iw"] = true;
    }
    return property;
  }

  // Bit 0x20 of the kind hides the men, 0x40 adds a buff over their cell and 0x80 picks its type.
  // Kind 194 has the last two set: its buff has type 2 and v 1 + 194 % 3 = 3.
  void PlaceMen(std::uint8_t kind, json property, int cell_x, int cell_y) {
    if ((kind & 0x20) != 0) {
      property["h"] = true;
    }
    men_.push_back({{cell_x, cell_y}, std::move(property)});
    if ((kind & 0x40) != 0) {
      const json buff{{"type", 1 + (kind >> 7)}, {"covers", CellCovers(cell_x, cell_y)}, {"v", 1 + kind % 3}};
      buffs_.push_back({{cell_x, cell_y}, buff});
    }
  }

  void PlaceEntrance(FuzzBytes& bytes, int cell_x, int cell_y) {
    const auto fronts = EntranceFronts(cell_x, cell_y, cells_w_, cells_h_);
    const auto& [direction, front] = fronts[bytes.Next() % fronts.size()];
    // Entrances are never removed, so size plus one is a fresh number, starting at 1. The tile and
    // the EntranceDic entry must carry the same one.
    const int number = static_cast<int>(entrances_.size()) + 1;
    FillTiles(tiles_, cell_x, cell_y, 2, Tile(MapElementType::Entrance, json{{"a", number}}));
    entrances_[std::to_string(number)] =
        json{{"d", static_cast<int>(direction)}, {"w", 2}, {"h", 2}, {"q", EntranceRounds(bytes)}};
    entrance_fronts_.insert(front);
  }

  void PlaceHole(FuzzBytes& bytes, int cell_x, int cell_y) {
    // Only the right-hand cell can be taken already, by a hole begun one row lower. The two cells
    // above are still free, because a hole reaching them from this row would have claimed this
    // cell or one not yet visited. A hole that does not fit leaves its cell empty and draws no
    // further bytes.
    if (cell_x + 1 >= cells_w_ || cell_y + 1 >= cells_h_ || Taken(cell_x + 1, cell_y)) {
      return;
    }
    FillTiles(tiles_, cell_x, cell_y, 4, Tile(MapElementType::NormalHole, HoleProperty(bytes)));
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
      Taken(cell_x + dx, cell_y + dy) = true;
    }
  }

  int cells_w_;
  int cells_h_;
  std::vector<std::vector<bool>> taken_;
  TileTexts tiles_;
  // Written into the tiles last, once every entrance's front is known.
  std::vector<std::pair<Cell, json>> men_;
  // Held back as well, since an entrance placed later may still choose the cell as its front and
  // rule out ice there.
  std::vector<std::pair<Cell, json>> buffs_;
  json barrier_locks_ = json::object();
  json entrances_ = json::object();
  std::set<Cell> entrance_fronts_;
};

std::string MakeMap(FuzzBytes& bytes) {
  const int cells_w = bytes.Pick(2, 4);
  const int cells_h = bytes.Pick(2, 4);
  FuzzMap map(cells_w, cells_h);
  map.Fill(bytes);
  return map.Document();
}

json MakeGoal(FuzzBytes& bytes) {
  json lanes = json::array();
  // Counts on across the lanes, so no two boxes of a goal share an id.
  int next_id = 1;
  const int lane_count = bytes.Pick(1, 3);
  for (int lane = 0; lane < lane_count; ++lane) {
    json boxes = json::array();
    const int box_count = bytes.Pick(1, 3);
    for (int box = 0; box < box_count; ++box) {
      // The members of a braced list are evaluated from left to right, so x always takes its byte
      // before y.
      json record{
          {"i", next_id++}, {"x", bytes.Pick(1, kColourCount)}, {"y", 4 * bytes.Pick(1, 2)}, {"h", false}};
      // Used-up input gives 0 here, so the boxes made after the end of the input all get an ic of
      // 1.
      if (bytes.Next() % 4 == 0) {
        record["ic"] = bytes.Pick(1, 3);
      }
      boxes.push_back(std::move(record));
    }
    lanes.push_back(std::move(boxes));
  }
  return json{{"data", std::move(lanes)}, {"links", json::array()}};
}

}  // namespace

std::optional<EscapeLevelDocuments> FuzzBoardDocuments::Make(FuzzBytes& bytes) {
  const EscapeLevelDocumentNames names{"fuzz/map", "fuzz/goal", "fuzz/station"};
  test::LevelDocumentTexts texts;
  texts.Map = MakeMap(bytes);
  texts.Goal = MakeGoal(bytes).dump();
  // The station is fixed and takes no fuzz bytes.
  texts.Station = json{{"Blocks", json::array({32})}}.dump();
  // Only a document error counts as a refusal; any other exception passes through to the caller.
  try {
    return test::LevelDocumentText::Read(texts, names);
  } catch (const LevelDocumentError&) {
    return std::nullopt;
  }
}

}  // namespace escape::fuzz
