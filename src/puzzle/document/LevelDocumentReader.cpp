/*
 * Turns the JSON text of map, goal and station documents into plain editor records, checking the
 * type and size of the values it reads on the way. Goal and station texts are parsed into a whole
 * JSON tree, while a map is streamed through MapDocumentSaxHandler, which hands back finished tile
 * records and a small tree of the other root keys. FieldReader pulls fields out of those trees and
 * carries a path string along, so that a failure can name its place. For a map the two sides are
 * read first, because the tile, buff and barrier checks take their bounds from them.
 */
#include "puzzle/document/LevelDocumentReader.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "puzzle/document/LevelDocumentError.h"
#include "puzzle/document/LevelDocumentLimits.h"
#include "puzzle/document/MapDocumentSaxHandler.h"

namespace escape {

namespace {

using nlohmann::json;

// Typed access to one document's values; every failure names the document and the field's path.
class FieldReader {
 public:
  explicit FieldReader(const std::string& document) : document_(document) {}

  // Being noreturn lets helpers with a result, such as Int and ReadMapSide, end a failing branch
  // here without a return value.
  [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
    throw LevelDocumentError(document_, field, reason);
  }

  // The limit is inclusive and counts bytes, not characters: a text of exactly 4194304 bytes still
  // passes.
  void CheckSize(const std::string& text) const {
    if (text.size() > LevelDocumentLimits::MaxDocumentBytes) {
      Fail("document", "larger than " + std::to_string(LevelDocumentLimits::MaxDocumentBytes) + " bytes");
    }
  }

  json Parse(const std::string& text) const {
    CheckSize(text);
    try {
      json root = json::parse(text);
      if (!root.is_object()) {
        // LevelDocumentError does not derive from json::exception, so this failure passes the
        // catch below and is not reworded as a syntax error.
        Fail("document", "not a JSON object");
      }
      return root;
    } catch (const json::exception& error) {
      // Syntax errors, and numbers no double holds, which the parser reports apart.
      Fail("document", std::string("not valid JSON: ") + error.what());
    }
  }

  // An explicit JSON null counts as absent, so callers handle both with one null check. The
  // pointer leads into the caller's tree and is good only while that tree lives unchanged.
  const json* Find(const json& object, const char* key) const {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
  }

  int Int(const json& value, const std::string& field) const {
    if (value.is_number_integer()) {
      const auto number = value.get<std::int64_t>();
      if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        return static_cast<int>(number);
      }
    } else if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<int>::max()) {
      return static_cast<int>(value.get<std::uint64_t>());
    }
    // A number written as 3.0 is held as a float and ends here although it is whole, as does
    // 2147483648, one above the largest int.
    Fail(field, "expected a 32-bit integer, found " + value.dump());
  }

  // The path is a prefix that already ends in a dot: "BufList"[2]. with key v is reported as
  // "BufList"[2]."v". Since an absent key gives 0, a caller for which 0 is not valid has to test
  // the range itself, as ReadEntrances does.
  int IntField(const json& object, const char* key, const std::string& path) const {
    const json* value = Find(object, key);
    return value == nullptr ? 0 : Int(*value, path + "\"" + key + "\"");
  }

  // Numbers do not stand in for booleans: 1 is refused, while an absent or null key gives false.
  bool BoolField(const json& object, const char* key, const std::string& path) const {
    const json* value = Find(object, key);
    if (value == nullptr) {
      return false;
    }
    if (!value->is_boolean()) {
      Fail(path + "\"" + key + "\"", "expected true or false, found " + value->dump());
    }
    return value->get<bool>();
  }

  // Returns the value it was given, so the check can wrap an expression. The size is tested before
  // callers copy entries into their own lists, and exactly max_size entries are still accepted.
  const json& Array(const json& value, const std::string& field, std::size_t max_size) const {
    if (!value.is_array()) {
      Fail(field, "expected an array");
    }
    if (value.size() > max_size) {
      Fail(field, "more than " + std::to_string(max_size) + " entries");
    }
    return value;
  }

  const json& Object(const json& value, const std::string& field) const {
    if (!value.is_object()) {
      Fail(field, "expected an object");
    }
    return value;
  }

  // The index goes into the path of each entry, so a bad third block of a station is reported as
  // "Blocks"[2].
  std::vector<int> IntList(const json& value, const std::string& field, std::size_t max_size) const {
    std::vector<int> list;
    const json& array = Array(value, field, max_size);
    for (std::size_t i = 0; i < array.size(); ++i) {
      list.push_back(Int(array[i], field + "[" + std::to_string(i) + "]"));
    }
    return list;
  }

  // Three or more entries already fail in IntList as more than 2 entries; the size test here
  // catches an empty array or a lone number.
  TileCoord Pair(const json& value, const std::string& field) const {
    const std::vector<int> pair = IntList(value, field, 2);
    if (pair.size() != 2) {
      Fail(field, "expected an [x, y] pair");
    }
    return {pair[0], pair[1]};
  }

  std::vector<TileCoord> PairList(const json& value, const std::string& field, std::size_t max_size) const {
    std::vector<TileCoord> list;
    const json& array = Array(value, field, max_size);
    for (std::size_t i = 0; i < array.size(); ++i) {
      list.push_back(Pair(array[i], field + "[" + std::to_string(i) + "]"));
    }
    return list;
  }

  // Object keys are text in JSON, so numbered records need this conversion. A leading minus is
  // accepted, a plus sign or a space is not, and different texts can give one number, as 7 and 07
  // do.
  int DecimalKey(const std::string& key, const std::string& field) const {
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // Both tests are needed. For 12a the conversion yields 12 without an error but stops before
    // the letter, which the end pointer shows; an empty key or a number too large for int sets the
    // error code.
    if (error != std::errc() || end != key.data() + key.size()) {
      Fail(field, "key \"" + key + "\" is not a decimal number");
    }
    return number;
  }

 private:
  const std::string& document_;
};

// Unlike IntField this has no default: a map without its sides is refused. The bounds of 2 to 256
// keep later products such as MapW * MapH at 65536 or less, well inside int.
int ReadMapSide(const FieldReader& reader, const json& root, const char* key) {
  const json* value = reader.Find(root, key);
  if (value == nullptr) {
    reader.Fail(std::string("\"") + key + "\"", "missing");
  }
  const int side = reader.Int(*value, std::string("\"") + key + "\"");
  if (side < LevelDocumentLimits::MinMapSide || side > LevelDocumentLimits::MaxMapSide) {
    reader.Fail(std::string("\"") + key + "\"", std::to_string(side) + " is outside " +
                                                    std::to_string(LevelDocumentLimits::MinMapSide) + ".." +
                                                    std::to_string(LevelDocumentLimits::MaxMapSide));
  }
  return side;
}

// Moves the streamed tile records into the map once their shape matches "MapW" x "MapH".
void TakeTiles(const FieldReader& reader, std::vector<std::vector<MapEditorElement>>& tiles,
               EscapeMapEditorData& map) {
  // The outer list runs along x, so its length is compared with MapW and each inner list with
  // MapH. A map with MapW 3 and MapH 2 needs three columns of two tiles.
  if (tiles.size() != static_cast<std::size_t>(map.MapW)) {
    reader.Fail("\"Tiles\"",
                "holds " + std::to_string(tiles.size()) + " columns for MapW " + std::to_string(map.MapW));
  }
  for (std::size_t x = 0; x < tiles.size(); ++x) {
    if (tiles[x].size() != static_cast<std::size_t>(map.MapH)) {
      reader.Fail("\"Tiles\"[" + std::to_string(x) + "]",
                  "holds " + std::to_string(tiles[x].size()) + " tiles for MapH " + std::to_string(map.MapH));
    }
  }
  // Leaves the handler's list moved from, so the handler's tiles must not be read after this.
  map.Tiles = std::move(tiles);
}

// A document without entrances leaves the dictionary empty, which is no error here; a tile that
// refers to a missing record is found later by MapEditorDataParser.
void ReadEntrances(const FieldReader& reader, const json& root, EscapeMapEditorData& map) {
  const json* entrances = reader.Find(root, "EntranceDic");
  if (entrances == nullptr) {
    return;
  }
  for (const auto& [key, value] : reader.Object(*entrances, "\"EntranceDic\"").items()) {
    const std::string path = "\"EntranceDic\"[\"" + key + "\"].";
    const int number = reader.DecimalKey(key, "\"EntranceDic\"");
    const json& object = reader.Object(value, path);
    EscapeEntranceEditorData record;
    record.Direction = reader.IntField(object, "d", path);
    record.Width = reader.IntField(object, "w", path);
    record.Height = reader.IntField(object, "h", path);
    // Absent sides arrive as 0 and fail this range test, which in effect makes both required. It
    // has to come before the rounds are read, because their size limit is computed from the two
    // sides.
    for (const auto& [side, name] : {std::pair{record.Width, "\"w\""}, std::pair{record.Height, "\"h\""}}) {
      if (side < 1 || side > LevelDocumentLimits::MaxEntranceSide) {
        reader.Fail(path + name, std::to_string(side) + " is outside 1.." +
                                     std::to_string(LevelDocumentLimits::MaxEntranceSide));
      }
    }
    if (const json* rounds = reader.Find(object, "q")) {
      const json& list = reader.Array(*rounds, path + "\"q\"", LevelDocumentLimits::MaxEntranceRounds);
      // A round holds at most one colour per entrance tile: width 2 and height 3 allow 6 entries,
      // and the largest entrance, 8 by 8, allows 64. Shorter rounds are accepted.
      const auto max_round = static_cast<std::size_t>(record.Width * record.Height);
      for (std::size_t i = 0; i < list.size(); ++i) {
        record.ColorIds.push_back(
            reader.IntList(list[i], path + "\"q\"[" + std::to_string(i) + "]", max_round));
      }
    }
    // Assigning through the key means that two keys giving the same number leave one record, the
    // one visited later.
    map.EntranceDic[number] = std::move(record);
  }
}

void ReadBuffs(const FieldReader& reader, const json& root, EscapeMapEditorData& map) {
  const json* buffs = reader.Find(root, "BufList");
  if (buffs == nullptr) {
    return;
  }
  // The tile count of the board limits both the number of buffs and the covers of each buff. It
  // relies on MapW and MapH having been range checked already.
  const auto max_covers = static_cast<std::size_t>(map.MapW * map.MapH);
  const json& list = reader.Array(*buffs, "\"BufList\"", max_covers);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string path = "\"BufList\"[" + std::to_string(i) + "].";
    const json& object = reader.Object(list[i], path);
    EscapeBufEditorData record;
    record.BufType = reader.IntField(object, "type", path);
    record.Value = reader.IntField(object, "v", path);
    if (const json* covers = reader.Find(object, "covers")) {
      record.CoverCoords = reader.PairList(*covers, path + "\"covers\"", max_covers);
    }
    map.BufList.push_back(std::move(record));
  }
}

void ReadBarrierInfo(const FieldReader& reader, const json& root, EscapeMapEditorData& map) {
  const json* info = reader.Find(root, "UpDownBarrierInfo");
  if (info == nullptr) {
    return;
  }
  const auto max_coords = static_cast<std::size_t>(map.MapW * map.MapH);
  for (const auto& [key, value] : reader.Object(*info, "\"UpDownBarrierInfo\"").items()) {
    const int group = reader.DecimalKey(key, "\"UpDownBarrierInfo\"");
    // The value does not go through Find, so a null here fails as not being an array, whereas a
    // null "UpDownBarrierInfo" as a whole counts as absent.
    map.UpDownBarrierInfo[group] =
        reader.PairList(value, "\"UpDownBarrierInfo\"[\"" + key + "\"]", max_coords);
  }
}

}  // namespace

EscapeMapEditorData LevelDocumentReader::ReadMap(const std::string& document, const std::string& text) {
  const FieldReader reader(document);
  // The streaming path does not use FieldReader::Parse, so the size limit has to be applied here,
  // before the parser starts.
  reader.CheckSize(text);
  MapDocumentSaxHandler handler(document);
  // The returned bool can be dropped because the handler records an error whenever it stops the
  // parse, syntax errors included.
  json::sax_parse(text, &handler);
  if (handler.Error()) {
    throw *handler.Error();
  }
  const json& root = handler.Rest();
  EscapeMapEditorData map;
  map.MapW = ReadMapSide(reader, root, "MapW");
  map.MapH = ReadMapSide(reader, root, "MapH");
  // An empty "Tiles" array counts as present and fails in TakeTiles on its column count; an absent
  // or null one is reported here as missing.
  if (!handler.HasTiles()) {
    reader.Fail("\"Tiles\"", "missing");
  }
  TakeTiles(reader, handler.Tiles(), map);
  ReadEntrances(reader, root, map);
  ReadBuffs(reader, root, map);
  ReadBarrierInfo(reader, root, map);
  return map;
}

// The outer index of the data is the lane and the inner one the box within it. The local root must
// stay alive to the end, as the pointers and references below lead into it.
EscapeGoalEditorData LevelDocumentReader::ReadGoal(const std::string& document, const std::string& text) {
  const FieldReader reader(document);
  const json root = reader.Parse(text);
  EscapeGoalEditorData goal;
  const json* lanes = reader.Find(root, "data");
  if (lanes == nullptr) {
    reader.Fail("\"data\"", "missing");
  }
  const json& lane_list = reader.Array(*lanes, "\"data\"", LevelDocumentLimits::MaxGoalLanes);
  // Summed over the lanes to bound the links, which are therefore read after the boxes. With lanes
  // of 3 and 5 boxes, at most 8 links of at most 8 entries each are accepted; whether their ids
  // exist is not checked here.
  std::size_t box_count = 0;
  for (std::size_t lane = 0; lane < lane_list.size(); ++lane) {
    const std::string lane_path = "\"data\"[" + std::to_string(lane) + "]";
    const json& boxes = reader.Array(lane_list[lane], lane_path, LevelDocumentLimits::MaxBoxesPerLane);
    // The reference stays valid through the inner loop, since Groups grows only at the start of
    // the next lane.
    auto& records = goal.Groups.emplace_back();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const std::string path = lane_path + "[" + std::to_string(i) + "].";
      const json& object = reader.Object(boxes[i], path);
      records.push_back({.Id = reader.IntField(object, "i", path),
                         .ColorId = reader.IntField(object, "x", path),
                         .Count = reader.IntField(object, "y", path),
                         .IsHidden = reader.BoolField(object, "h", path),
                         .IceCount = reader.IntField(object, "ic", path)});
    }
    box_count += boxes.size();
  }
  if (const json* links = reader.Find(root, "links")) {
    const json& link_list = reader.Array(*links, "\"links\"", box_count);
    for (std::size_t i = 0; i < link_list.size(); ++i) {
      goal.Links.push_back(reader.IntList(link_list[i], "\"links\"[" + std::to_string(i) + "]", box_count));
    }
  }
  return goal;
}

// The block list is required, but it may be empty; more than 16 entries are refused.
EscapeStationEditorData LevelDocumentReader::ReadStation(const std::string& document,
                                                         const std::string& text) {
  const FieldReader reader(document);
  const json root = reader.Parse(text);
  EscapeStationEditorData station;
  const json* blocks = reader.Find(root, "Blocks");
  if (blocks == nullptr) {
    reader.Fail("\"Blocks\"", "missing");
  }
  station.Blocks = reader.IntList(*blocks, "\"Blocks\"", LevelDocumentLimits::MaxStationBlocks);
  return station;
}

}  // namespace escape
