#include "fuzz/FuzzBoardDocuments.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "puzzle/EscapeLevelValidator.h"
#include "puzzle/LevelDocumentError.h"
#include "puzzle/LevelDocumentReader.h"
#include "puzzle/PuzzleTypes.h"

namespace escape::fuzz {

namespace {

using nlohmann::json;

constexpr int kColourCount = 3;

json Tile(MapElementType type, json property) {
  return json{{"t", static_cast<int>(type)}, {"p", std::move(property)}};
}

void FillCell(json& tiles, int cell_x, int cell_y, int side, const json& tile) {
  for (int x = cell_x * 2; x < cell_x * 2 + side; ++x) {
    for (int y = cell_y * 2; y < cell_y * 2 + side; ++y) {
      tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = tile;
    }
  }
}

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
  const std::uint8_t extras = bytes.Next();
  if ((extras & 1) != 0) {
    property["a2"] = bytes.Pick(1, kColourCount);
    property["l2"] = 4 * bytes.Pick(1, 2);
  }
  if ((extras & 2) != 0) {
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
    property["ke"] = bytes.Pick(1, kColourCount);
  }
  return property;
}

json MakeMap(FuzzBytes& bytes) {
  const int cells_w = bytes.Pick(2, 4);
  const int cells_h = bytes.Pick(2, 4);
  json tiles = json::array();
  for (int x = 0; x < cells_w * 2; ++x) {
    tiles.push_back(json::array());
    for (int y = 0; y < cells_h * 2; ++y) {
      tiles.back().push_back(Tile(MapElementType::Empty, json{{"a", 0}}));
    }
  }
  std::vector<std::vector<bool>> taken(static_cast<std::size_t>(cells_w),
                                       std::vector<bool>(static_cast<std::size_t>(cells_h), false));
  json buffs = json::array();
  json barrier_locks = json::object();
  for (int cell_y = 0; cell_y < cells_h; ++cell_y) {
    for (int cell_x = 0; cell_x < cells_w; ++cell_x) {
      if (taken[static_cast<std::size_t>(cell_x)][static_cast<std::size_t>(cell_y)]) {
        continue;
      }
      const std::uint8_t kind = bytes.Next();
      switch (kind % 8) {
        case 0:
        case 1:
          break;
        case 2:
        case 3: {
          json property{{"a", 1 + (kind >> 3) % kColourCount}};
          if ((kind & 0x20) != 0) {
            property["h"] = true;
          }
          FillCell(tiles, cell_x, cell_y, 2, Tile(MapElementType::Man, property));
          if ((kind & 0x40) != 0) {
            buffs.push_back(json{{"type", 1 + (kind >> 7)}, {"covers", CellCovers(cell_x, cell_y)}, {"v", 1 + kind % 3}});
          }
          break;
        }
        case 4:
          FillCell(tiles, cell_x, cell_y, 2, Tile(MapElementType::Wood, json{{"a", 0}}));
          break;
        case 5: {
          const int group = 1 + (kind >> 3) % 2;
          FillCell(tiles, cell_x, cell_y, 2,
                   Tile(MapElementType::UpDownBarrier, json{{"a", group}, {"h", (kind & 0x40) != 0}}));
          barrier_locks[std::to_string(group)] = json::array();
          break;
        }
        default: {
          if (cell_x + 1 >= cells_w || cell_y + 1 >= cells_h ||
              taken[static_cast<std::size_t>(cell_x + 1)][static_cast<std::size_t>(cell_y)]) {
            break;
          }
          FillCell(tiles, cell_x, cell_y, 4, Tile(MapElementType::NormalHole, HoleProperty(bytes)));
          for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
            taken[static_cast<std::size_t>(cell_x + dx)][static_cast<std::size_t>(cell_y + dy)] = true;
          }
          break;
        }
      }
    }
  }
  json map{{"MapW", cells_w * 2}, {"MapH", cells_h * 2}, {"Tiles", std::move(tiles)}, {"BufList", std::move(buffs)}};
  if (!barrier_locks.empty()) {
    map["UpDownBarrierInfo"] = std::move(barrier_locks);
  }
  return map;
}

json MakeGoal(FuzzBytes& bytes) {
  json lanes = json::array();
  int next_id = 1;
  const int lane_count = bytes.Pick(1, 3);
  for (int lane = 0; lane < lane_count; ++lane) {
    json boxes = json::array();
    const int box_count = bytes.Pick(1, 3);
    for (int box = 0; box < box_count; ++box) {
      json record{{"i", next_id++}, {"x", bytes.Pick(1, kColourCount)}, {"y", 4 * bytes.Pick(1, 2)}, {"h", false}};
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
  const std::string map = MakeMap(bytes).dump();
  const std::string goal = MakeGoal(bytes).dump();
  const std::string station = json{{"Blocks", json::array({32})}}.dump();
  try {
    EscapeLevelDocuments documents;
    documents.Map = LevelDocumentReader::ReadMap(names.Map, map);
    documents.Goal = LevelDocumentReader::ReadGoal(names.Goal, goal);
    documents.Station = LevelDocumentReader::ReadStation(names.Station, station);
    EscapeLevelValidator::Validate(documents, names);
    return documents;
  } catch (const LevelDocumentError&) {
    return std::nullopt;
  }
}

}  // namespace escape::fuzz
