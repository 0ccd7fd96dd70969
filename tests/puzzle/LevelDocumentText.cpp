/*
 * Converts level records to compact JSON text and back, so that tests can send them through the
 * same reader as stored levels. Write builds nested JSON values for the map and the goal with the
 * local helpers and dumps each document separately. Read parses the three texts one by one and
 * validates them together at the end, since the validator takes the complete set.
 */
#include "LevelDocumentText.h"

#include <nlohmann/json.hpp>

#include "puzzle/document/EscapeLevelValidator.h"
#include "puzzle/document/LevelDocumentReader.h"

namespace escape::test {

namespace {

using nlohmann::json;

// Tile (2,3) becomes [2,3].
json Pair(const TileCoord& coord) {
  return json::array({coord.X(), coord.Y()});
}

json PairList(const std::vector<TileCoord>& coords) {
  json list = json::array();
  for (const TileCoord& coord : coords) {
    list.push_back(Pair(coord));
  }
  return list;
}

// Only "a" is written at zero too. Value 3 with Hidden set gives {"a":3,"h":true}, and a default
// property gives {"a":0}.
json Property(const MapElementProperty& property) {
  json object{{"a", property.Value}};
  const auto put_int = [&object](const char* key, int value) {
    if (value != 0) {
      object[key] = value;
    }
  };
  const auto put_flag = [&object](const char* key, bool value) {
    if (value) {
      object[key] = true;
    }
  };
  put_flag("h", property.Hidden);
  put_int("m", property.MultiGroup);
  put_int("mc", property.MultiColor);
  put_int("l", property.Limit);
  put_int("ke", property.LockKeyColorId);
  put_flag("lo", property.HasLock);
  put_int("bo", property.BombLimit);
  put_int("ice", property.IceLimit);
  put_int("a2", property.Value2);
  put_int("l2", property.Limit2);
  put_flag("iw", property.InverseWood);
  put_int("hmc", property.HoleMultiColorId);
  return object;
}

// The outer array of "Tiles" holds columns, so an element is found by x first and then y; swapping
// the loops would transpose the map. The optional sections below are left out when empty.
json Map(const EscapeMapEditorData& map) {
  json tiles = json::array();
  for (const auto& column : map.Tiles) {
    json tile_column = json::array();
    for (const MapEditorElement& tile : column) {
      tile_column.push_back(json{{"t", tile.Type}, {"p", Property(tile.Property)}});
    }
    tiles.push_back(std::move(tile_column));
  }
  json document{{"MapW", map.MapW}, {"MapH", map.MapH}, {"Tiles", std::move(tiles)}};
  if (!map.EntranceDic.empty()) {
    json entrances = json::object();
    for (const auto& [number, entrance] : map.EntranceDic) {
      // JSON object keys must be strings, so entrance 1 is stored under "1"; the barrier groups
      // below are keyed the same way.
      entrances[std::to_string(number)] = json{
          {"q", entrance.ColorIds}, {"d", entrance.Direction}, {"w", entrance.Width}, {"h", entrance.Height}};
    }
    document["EntranceDic"] = std::move(entrances);
  }
  if (!map.BufList.empty()) {
    json buffs = json::array();
    for (const EscapeBufEditorData& buff : map.BufList) {
      buffs.push_back(
          json{{"type", buff.BufType}, {"covers", PairList(buff.CoverCoords)}, {"v", buff.Value}});
    }
    document["BufList"] = std::move(buffs);
  }
  if (!map.UpDownBarrierInfo.empty()) {
    json barriers = json::object();
    for (const auto& [group, coords] : map.UpDownBarrierInfo) {
      barriers[std::to_string(group)] = PairList(coords);
    }
    document["UpDownBarrierInfo"] = std::move(barriers);
  }
  return document;
}

json Goal(const EscapeGoalEditorData& goal) {
  json lanes = json::array();
  for (const auto& lane : goal.Groups) {
    json boxes = json::array();
    for (const GoalEditorElement& box : lane) {
      // Unlike the flags of a tile property, "h" is written even when false. Only the ice count is
      // left out at zero.
      json record{{"i", box.Id}, {"x", box.ColorId}, {"y", box.Count}, {"h", box.IsHidden}};
      if (box.IceCount != 0) {
        record["ic"] = box.IceCount;
      }
      boxes.push_back(std::move(record));
    }
    lanes.push_back(std::move(boxes));
  }
  // "links" is written even when there are none, as an empty array.
  return json{{"data", std::move(lanes)}, {"links", goal.Links}};
}

}  // namespace

// The JSON library keeps object keys sorted, so equal records give identical text whatever the
// order of insertion. Tests rely on this to compare documents as strings.
LevelDocumentTexts LevelDocumentText::Write(const EscapeLevelDocuments& documents) {
  return {Map(documents.Map).dump(), Goal(documents.Goal).dump(),
          json{{"Blocks", documents.Station.Blocks}}.dump()};
}

EscapeLevelDocuments LevelDocumentText::Read(const LevelDocumentTexts& texts,
                                             const EscapeLevelDocumentNames& names) {
  EscapeLevelDocuments documents;
  documents.Map = LevelDocumentReader::ReadMap(names.Map, texts.Map);
  documents.Goal = LevelDocumentReader::ReadGoal(names.Goal, texts.Goal);
  documents.Station = LevelDocumentReader::ReadStation(names.Station, texts.Station);
  // Runs after all three reads because it needs every document filled in; a refusal throws, so the
  // caller gets no partly checked level.
  EscapeLevelValidator::Validate(documents, names);
  return documents;
}

}  // namespace escape::test
