/*
 * Tests the level document loader from both sides: damaged levels must be refused with a message
 * that tells the place, and a sound level must load even with unknown fields in it. Each row of
 * the table changes a fresh copy of the sample's map, goal and station, and the first test writes
 * the result to an in-memory source and loads it. A row either edits the parsed trees or sets raw
 * text that replaces one of them. Expected messages are compared as substrings, so a row may give
 * just the part that matters. The last test covers document names instead of contents.
 */
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "PuzzleFixtures.h"
#include "platform/core/Log.h"
#include "puzzle/document/EscapeLevelDocumentLoader.h"
#include "puzzle/document/LevelDocumentLimits.h"

namespace escape {
namespace {

using nlohmann::json;

// The loader turns these names into lower-case paths: "Levels/Broken_Map" is looked up as
// "broken_map" in "escape/levels". The Put calls in the tests must use that form, or the level is
// refused as not found.
const EscapeLevelDocumentNames kNames{"Levels/Broken_Map", "Levels/Broken_Goal", "Levels/Broken_Station"};

json SampleDocument(const std::string& name) {
  return json::parse(
      testing::ReadFile(std::filesystem::path(ESCAPE_FIXTURES_DIR) / "puzzle" / (name + ".json")));
}

// The outer index is x, the inner one y. Indexing a json array past its end through a non-const
// reference makes it grow with nulls, so x and y must stay within the sample's 0..7; otherwise a
// case would also change the array sizes.
json& Tile(json& map, int x, int y) {
  return map["Tiles"][static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// Writes one tile to the whole square whose smallest corner is (x, y). Men stand in 2 x 2 blocks
// and holes take 4 x 4 tiles, so changing a single tile would often set off the check for mixed or
// incomplete blocks instead of the one meant.
void SetBlock(json& map, int x, int y, int side, const json& tile) {
  for (int dx = 0; dx < side; ++dx) {
    for (int dy = 0; dy < side; ++dy) {
      Tile(map, x + dx, y + dy) = tile;
    }
  }
}

// The sample files are read again for every object, so the damage of one case cannot reach the
// next. The raw texts are for input that a json tree cannot hold, such as a cut-off document or
// the number 1E999; when set, they win over the tree.
struct Documents {
  json map = SampleDocument("sample_map1");
  json goal = SampleDocument("sample_goal1");
  json station = SampleDocument("sample_station1");
  std::optional<std::string> raw_map;
  std::optional<std::string> raw_goal;
  std::optional<std::string> raw_station;
};

// The name is used just to tell in a failure which row it was; the message is the text that must
// occur in the loader's error.
struct BrokenCase {
  const char* name;
  std::function<void(Documents&)> breaks;
  const char* message;
};

// Each case breaks the valid sample level in one way; the level must be refused with a message naming the
// document, the field and, for tiles, the coordinate.
const BrokenCase kCases[] = {
    {"map is not JSON", [](Documents& d) { d.raw_map = "{\"MapW\": 8,"; },
     "escape/levels/broken_map: document: not valid JSON"},
    {"map number beyond a double", [](Documents& d) { d.raw_map = "{\"MapW\": 1E999}"; },
     "escape/levels/broken_map: document: not valid JSON"},
    {"goal number beyond a double", [](Documents& d) { d.raw_goal = "{\"data\": 7E777777}"; },
     "escape/levels/broken_goal: document: not valid JSON"},
    {"station number beyond a double", [](Documents& d) { d.raw_station = "{\"Blocks\": [-1E999]}"; },
     "escape/levels/broken_station: document: not valid JSON"},
    {"map is not an object", [](Documents& d) { d.raw_map = "[1, 2]"; },
     "escape/levels/broken_map: document: not a JSON object"},
    {"map too large",
     [](Documents& d) { d.raw_map = std::string(LevelDocumentLimits::MaxDocumentBytes + 1, ' '); },
     "escape/levels/broken_map: document: larger than"},
    {"width missing", [](Documents& d) { d.map.erase("MapW"); },
     "escape/levels/broken_map: \"MapW\": missing"},
    {"width huge", [](Documents& d) { d.map["MapW"] = 1000000; }, "\"MapW\": 1000000 is outside 2..256"},
    {"height negative", [](Documents& d) { d.map["MapH"] = -4; }, "\"MapH\": -4 is outside 2..256"},
    {"width odd",
     [](Documents& d) {
       // The last column goes as well, so that 7 columns match MapW 7 and the odd width is the one
       // thing wrong. Without that the level would also have a wrong column count.
       d.map["MapW"] = 7;
       d.map["Tiles"].erase(7);
     },
     "\"MapW\": 7 is odd"},
    {"columns missing", [](Documents& d) { d.map["Tiles"].erase(7); },
     "\"Tiles\": holds 7 columns for MapW 8"},
    {"tile missing", [](Documents& d) { d.map["Tiles"][2].erase(5); },
     "\"Tiles\"[2]: holds 7 tiles for MapH 8"},
    {"kind of wrong type", [](Documents& d) { Tile(d.map, 2, 2)["t"] = "man"; },
     "\"Tiles\"[2][2] at (2,2) \"t\": expected a 32-bit integer"},
    {"flag of wrong type", [](Documents& d) { Tile(d.map, 0, 0)["p"]["h"] = 1; },
     "\"Tiles\"[0][0] at (0,0) \"p\".\"h\": expected true or false"},
    {"tile value beyond 32 bits", [](Documents& d) { Tile(d.map, 0, 0)["p"]["a"] = 4294967296LL; },
     "\"Tiles\"[0][0] at (0,0) \"p\".\"a\": expected a 32-bit integer, found 4294967296"},
    {"tile value below 32 bits", [](Documents& d) { Tile(d.map, 0, 0)["t"] = -3000000000LL; },
     "\"Tiles\"[0][0] at (0,0) \"t\": expected a 32-bit integer, found -3000000000"},
    {"colour given as text", [](Documents& d) { Tile(d.map, 0, 0)["p"]["a"] = "red"; },
     "\"Tiles\"[0][0] at (0,0) \"p\".\"a\": expected a 32-bit integer, found \"red\""},
    {"property value is a list", [](Documents& d) { Tile(d.map, 0, 0)["p"]["l"] = {4}; },
     "\"Tiles\"[0][0] at (0,0) \"p\".\"l\": expected a value, found a container"},
    {"property record is a number", [](Documents& d) { Tile(d.map, 1, 0)["p"] = 3; },
     "\"Tiles\"[1][0] at (1,0) \"p\": expected an object"},
    {"tile is a number", [](Documents& d) { Tile(d.map, 0, 1) = 5; },
     "\"Tiles\"[0][1] at (0,1): expected an object"},
    {"column is a number", [](Documents& d) { d.map["Tiles"][3] = 5; }, "\"Tiles\"[3]: expected an array"},
    {"tiles are an object",
     [](Documents& d) {
       // In nlohmann's brace syntax a list whose entries are all pairs starting with a string
       // becomes an object, so this is {"a": 1} and not an array.
       d.map["Tiles"] = {{"a", 1}};
     },
     "\"Tiles\": expected an array"},
    {"tiles missing", [](Documents& d) { d.map.erase("Tiles"); }, "\"Tiles\": missing"},
    {"too many columns", [](Documents& d) { d.map["Tiles"] = json(std::vector<json>(300, json::array())); },
     "\"Tiles\": more than 256 entries"},
    {"hole at odd coordinates",
     [](Documents& d) {
       // The new hole covers x 1..4 and y 3..6. The sample's holes at (0,4) and (4,4) and its men
       // at (0,2) lie in that area, so they are overwritten first and no overlap can be reported
       // in place of the odd anchor.
       SetBlock(d.map, 0, 4, 4, {{"t", 1}, {"p", {{"a", 0}}}});
       SetBlock(d.map, 4, 4, 4, {{"t", 1}, {"p", {{"a", 0}}}});
       SetBlock(d.map, 0, 2, 2, {{"t", 1}, {"p", {{"a", 0}}}});
       SetBlock(d.map, 1, 3, 4, {{"t", 10}, {"p", {{"a", 1}}}});
     },
     "\"Tiles\"[1][3] at (1,3): hole anchored at odd coordinates"},
    {"hole leaves the board",
     [](Documents& d) {
       SetBlock(d.map, 4, 4, 4, {{"t", 1}, {"p", {{"a", 0}}}});
       // Four tiles from x 6 would reach x 8, outside a board of width 8, and (8,4) is the first
       // such tile. The side is 2 here because columns 8 and 9 do not exist and writing them would
       // enlarge the map.
       SetBlock(d.map, 6, 4, 2, {{"t", 10}, {"p", {{"a", 2}}}});
     },
     "\"Tiles\"[6][4] at (6,4): hole leaves the board at (8,4)"},
    {"wood inside a hole",
     [](Documents& d) {
       // The hole at (4,4) covers y 4..7, so this block lies wholly inside it. The message names
       // the newcomer's tile first and then the anchor of what it runs into.
       SetBlock(d.map, 4, 6, 2, {{"t", 3}, {"p", {{"a", 0}}}});
     },
     "\"Tiles\"[4][6] at (4,6): overlaps the hole anchored at (4,4)"},
    {"wood over men",
     [](Documents& d) {
       // The wood anchored at (2,0) covers x 2..3 and y 0..1; replacing its far corner is enough
       // for the overlap.
       Tile(d.map, 3, 1) = {{"t", 2}, {"p", {{"a", 1}}}};
     },
     "\"Tiles\"[3][1] at (3,1): overlaps the wood anchored at (2,0)"},
    {"incomplete block of men",
     [](Documents& d) {
       // The tile changed is (5,1), but the error names (4,0): blocks of men start at even
       // coordinates and are reported by their smallest corner.
       Tile(d.map, 5, 1) = {{"t", 1}, {"p", {{"a", 0}}}};
     },
     "\"Tiles\"[4][0] at (4,0): men must stand in whole 2 x 2 blocks; the block at (4,0) is incomplete"},
    {"block of two colours", [](Documents& d) { Tile(d.map, 1, 3)["p"]["a"] = 2; },
     "\"Tiles\"[0][2] at (0,2): the block at (0,2) mixes men of different kinds"},
    {"block half hidden", [](Documents& d) { Tile(d.map, 1, 1)["p"]["h"] = true; },
     "the block at (0,0) mixes men of different kinds"},
    {"man without colour",
     [](Documents& d) {
       // Set on the whole block, so the four men agree and the colour itself is what gets refused.
       SetBlock(d.map, 2, 2, 2, {{"t", 2}, {"p", {{"a", 0}}}});
     },
     "\"Tiles\"[2][2] at (2,2): man colour \"a\" must be above 0"},
    {"multi-man and wood man at once",
     [](Documents& d) {
       // All four tiles carry both markings; on one tile alone they would make a block of mixed
       // men, which is a different refusal.
       SetBlock(d.map, 0, 0, 2, {{"t", 2}, {"p", {{"a", 1}, {"m", 1}, {"mc", 2}, {"iw", true}}}});
     },
     "\"Tiles\"[0][0] at (0,0): a man cannot be both multi-man"},
    {"limit not a multiple of 4", [](Documents& d) { Tile(d.map, 0, 4)["p"]["l"] = 6; },
     "\"Tiles\"[0][4] at (0,4): hole limit \"l\" 6 is not a multiple of 4"},
    {"layer limit not a multiple of 4",
     [](Documents& d) {
       Tile(d.map, 0, 4)["p"]["a2"] = 3;
       Tile(d.map, 0, 4)["p"]["l2"] = 2;
     },
     "second layer limit \"l2\" 2 is not a multiple of 4"},
    {"second colour repeats the colour", [](Documents& d) { Tile(d.map, 4, 4)["p"]["hmc"] = 2; },
     "\"Tiles\"[4][4] at (4,4): second colour \"hmc\" repeats the hole's colour"},
    {"two locks of one colour",
     [](Documents& d) {
       Tile(d.map, 0, 4)["p"]["lo"] = true;
       // The sample's hole at (4,4) has colour 2, so it is repainted to colour 1 on all its tiles
       // before it is locked. The hole that comes later is the one reported.
       SetBlock(d.map, 4, 4, 4, {{"t", 10}, {"p", {{"a", 1}}}});
       Tile(d.map, 4, 4)["p"]["lo"] = true;
     },
     "\"Tiles\"[4][4] at (4,4): a second locked hole of colour 1"},
    {"entrance without record",
     [](Documents& d) {
       // The tile's "a" is the key looked up in "EntranceDic", and there is no record under 3.
       SetBlock(d.map, 2, 2, 2, {{"t", 4}, {"p", {{"a", 3}}}});
     },
     "\"Tiles\"[2][2] at (2,2): entrance 3 has no record in \"EntranceDic\""},
    {"entrance not 2 x 2",
     [](Documents& d) {
       // Here the tile's "a" and the record's key are both 1, so the lookup succeeds and the size
       // is what is left to refuse: 2 x 1 is within the bounds for each side but not 2 x 2.
       SetBlock(d.map, 2, 2, 2, {{"t", 4}, {"p", {{"a", 1}}}});
       d.map["EntranceDic"] = {{"1", {{"q", json::array()}, {"d", 4}, {"w", 2}, {"h", 1}}}};
     },
     "\"EntranceDic\"[\"1\"]: entrances must be 2 x 2"},
    {"entrance size out of bounds",
     [](Documents& d) {
       // This row adds no entrance tile, since the record's own field is enough for the refusal.
       d.map["EntranceDic"] = {{"1", {{"q", json::array()}, {"d", 4}, {"w", 99}, {"h", 2}}}};
     },
     "\"EntranceDic\"[\"1\"].\"w\": 99 is outside 1..8"},
    {"entrance key not a number",
     [](Documents& d) {
       d.map["EntranceDic"] = {{"one", {{"d", 4}, {"w", 2}, {"h", 2}}}};
     },
     "\"EntranceDic\": key \"one\" is not a decimal number"},
    {"entrance round of three",
     [](Documents& d) {
       // The queue holds one round with three men. The [0] in the message is the index of the
       // round, not of a man.
       SetBlock(d.map, 2, 2, 2, {{"t", 4}, {"p", {{"a", 1}}}});
       d.map["EntranceDic"] = {{"1", {{"q", {{2, 2, 2}}}, {"d", 3}, {"w", 2}, {"h", 2}}}};
     },
     "\"EntranceDic\"[\"1\"].\"q\"[0]: each round must be 4 men of one colour above 0"},
    {"entrance round of two colours",
     [](Documents& d) {
       SetBlock(d.map, 2, 2, 2, {{"t", 4}, {"p", {{"a", 1}}}});
       // The round has the right count of four, so the mix of colours 2 and 1 is what breaks the
       // rule.
       d.map["EntranceDic"] = {{"1", {{"q", {{2, 2, 1, 1}}}, {"d", 3}, {"w", 2}, {"h", 2}}}};
     },
     "\"EntranceDic\"[\"1\"].\"q\"[0]: each round must be 4 men"},
    {"entrance releasing off the board",
     [](Documents& d) {
       // With "d" 4 the men come out two tiles lower in y: from (2,0) that is (2,-2), off the
       // board. In the next case the entrance stands at (2,2), and the same direction leads to
       // (2,0).
       SetBlock(d.map, 2, 0, 2, {{"t", 4}, {"p", {{"a", 1}}}});
       SetBlock(d.map, 0, 0, 2, {{"t", 1}, {"p", {{"a", 0}}}});
       d.map["EntranceDic"] = {{"1", {{"q", {{2, 2, 2, 2}}}, {"d", 4}, {"w", 2}, {"h", 2}}}};
     },
     "\"Tiles\"[2][0] at (2,0): entrance releases men outside the board at (2,-2)"},
    {"entrance releasing under ice",
     [](Documents& d) {
       SetBlock(d.map, 2, 2, 2, {{"t", 4}, {"p", {{"a", 1}}}});
       // A buff may lie only on men, so men are put at (2,0) first. The ice then covers their
       // whole block and is valid in itself; the fault is just that the entrance releases onto it.
       SetBlock(d.map, 2, 0, 2, {{"t", 2}, {"p", {{"a", 2}}}});
       d.map["BufList"].push_back({{"type", 1}, {"covers", {{2, 0}, {3, 0}, {2, 1}, {3, 1}}}, {"v", 2}});
       d.map["EntranceDic"] = {{"1", {{"q", {{2, 2, 2, 2}}}, {"d", 4}, {"w", 2}, {"h", 2}}}};
     },
     "entrance releases men under ice at (2,0)"},
    {"buff cover off the board",
     [](Documents& d) {
       // Braces passed to push_back on an array append one value, the pair [9, 0]. Its x is beyond
       // 0..7.
       d.map["BufList"][0]["covers"].push_back({9, 0});
     },
     "\"BufList\"[0].\"covers\" at (9,0): outside the board"},
    {"buff over a hole",
     [](Documents& d) {
       // These four tiles are a whole 2 x 2 block, so the shape is right; they belong to the hole
       // at (0,4), which is not men.
       d.map["BufList"][0]["covers"] = {{0, 4}, {1, 4}, {0, 5}, {1, 5}};
     },
     "\"BufList\"[0].\"covers\" at (0,4): a buff lies only on men"},
    {"buff over part of a block", [](Documents& d) { d.map["BufList"][0]["covers"].erase(3); },
     "\"BufList\"[0].\"covers\" at (4,0): covers must be whole 2 x 2 blocks of men; (5,1) is missing"},
    {"two ices on one block", [](Documents& d) { d.map["BufList"].push_back(d.map["BufList"][0]); },
     "\"BufList\"[1].\"covers\" at (4,0): already under another buff of the same kind"},
    {"buff without score", [](Documents& d) { d.map["BufList"][0]["v"] = 0; },
     "\"BufList\"[0].\"v\": must be above 0"},
    {"buff cover not a pair", [](Documents& d) { d.map["BufList"][0]["covers"][0] = {4}; },
     "\"BufList\"[0].\"covers\"[0]: expected an [x, y] pair"},
    {"lock tile off the board",
     [](Documents& d) {
       // The outer braces give an object with the key "1", the inner ones a list with the single
       // pair [0, 8], because 0 is not a string. On a board of height 8 the last valid y is 7.
       d.map["UpDownBarrierInfo"] = {{"1", {{0, 8}}}};
     },
     "\"UpDownBarrierInfo\"[\"1\"] at (0,8): outside the board"},
    {"goal box id repeated", [](Documents& d) { d.goal["data"][1][0]["i"] = 1; },
     "escape/levels/broken_goal: \"data\"[1][0].\"i\": box id 1 is repeated"},
    {"goal count not a multiple of 4", [](Documents& d) { d.goal["data"][0][1]["y"] = 3; },
     "\"data\"[0][1].\"y\": 3 is not a positive multiple of 4"},
    {"goal colour missing", [](Documents& d) { d.goal["data"][0][0].erase("x"); },
     "\"data\"[0][0].\"x\": colour must be above 0"},
    {"goal lanes missing", [](Documents& d) { d.goal.erase("data"); },
     "escape/levels/broken_goal: \"data\": missing"},
    {"no goal box", [](Documents& d) { d.goal["data"] = json::array(); }, "\"data\": no goal box"},
    {"link to an unknown box",
     [](Documents& d) {
       // A link is a pair of box ids. The ids are looked up across the lanes of "data", and 9 is
       // not among them.
       d.goal["links"] = {{1, 9}};
     },
     "\"links\"[0]: names box 9 that no lane holds"},
    {"box linked twice",
     [](Documents& d) {
       // Box 3 is in both pairs. The first link is accepted, so the error points to index 1.
       d.goal["links"] = {{1, 3}, {3, 2}};
     },
     "\"links\"[1]: box 3 is linked twice"},
    {"station of 16 seats",
     [](Documents& d) {
       // The first entry is valid, which shows that every block is checked and that the index in
       // the message is the one of the bad block.
       d.station["Blocks"] = {32, 16};
     },
     "escape/levels/broken_station: \"Blocks\"[1]: 16 seats; sub-stations hold 32"},
    {"station without blocks", [](Documents& d) { d.station["Blocks"] = json::array(); },
     "\"Blocks\": no sub-station"},
    {"station blocks not a list", [](Documents& d) { d.station["Blocks"] = 32; },
     "\"Blocks\": expected an array"},
};

// The checks inside the loop are EXPECT, so a row that fails does not keep the later rows from
// running.
TEST(LevelValidationTest, BrokenDocumentsAreRefusedWithTheirPlace) {
  for (const BrokenCase& c : kCases) {
    Documents documents;
    c.breaks(documents);
    MemoryTextAssetSource source;
    // Each of the three documents is stored for every row, so a refusal cannot come from a missing
    // one. The tree is dumped even when raw text is set, because the argument of value_or is
    // evaluated first.
    source.Put("escape/levels", "broken_map", documents.raw_map.value_or(documents.map.dump()));
    source.Put("escape/levels", "broken_goal", documents.raw_goal.value_or(documents.goal.dump()));
    source.Put("escape/levels", "broken_station", documents.raw_station.value_or(documents.station.dump()));
    // Made anew for each row and before the load, so an error logged for an earlier row cannot
    // satisfy the log check below.
    platform::ScopedLogCapture capture;
    const auto result = EscapeLevelDocumentLoader::Load(source, kNames);
    EXPECT_FALSE(result.Documents.has_value()) << c.name;
    EXPECT_NE(result.Error.find(c.message), std::string::npos) << c.name << "\n  got: " << result.Error;
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "level refused: ")) << c.name;
  }
}

// Adds to the sample what the loader has to let pass: unknown keys with nested values at several
// levels, a null in a known field and an unusual key order.
TEST(LevelValidationTest, TheUnbrokenSampleIsAccepted) {
  Documents documents;
  Tile(documents.map, 2, 2)["extra"] = {{"deep", {1, 2, {{"x", json::object()}}}}};
  // A container is fine under the unknown key "zz", while the table above has one refused under
  // the known key "l".
  Tile(documents.map, 0, 0)["p"]["zz"] = {1, {{"k", 2}}};
  // Null counts as not given, so Hidden must come out false below. A number in the same field is
  // refused.
  Tile(documents.map, 0, 0)["p"]["h"] = nullptr;
  documents.map["Notes"] = {{"author", "x"}, {"list", {1, 2.5, true, nullptr}}};
  // "Tiles" ahead of the sizes: key order does not matter.
  json tiles = documents.map["Tiles"];
  documents.map.erase("Tiles");
  std::string text = documents.map.dump();
  // json keeps its keys sorted, so dump() would put the sizes ahead of "Tiles" again and the text
  // has to be joined by hand. substr(1) drops the opening brace of the rest: {"BufList":...}
  // becomes {"Tiles":...,"BufList":...}. The rest must hold at least one key, or the comma would
  // make the text invalid.
  text = "{\"Tiles\":" + tiles.dump() + "," + text.substr(1);
  MemoryTextAssetSource source;
  source.Put("escape/levels", "broken_map", text);
  source.Put("escape/levels", "broken_goal", documents.goal.dump());
  source.Put("escape/levels", "broken_station", documents.station.dump());
  const auto result = EscapeLevelDocumentLoader::Load(source, kNames);
  EXPECT_EQ(result.Error, "");
  // ASSERT ends the test here when the level was refused; the lines below would otherwise read an
  // empty optional.
  ASSERT_TRUE(result.Documents.has_value());
  EXPECT_EQ(result.Documents->Map.MapW, 8);
  EXPECT_EQ(result.Documents->Map.TileAt({0, 4}).Property.Limit, 8);
  EXPECT_FALSE(result.Documents->Map.TileAt({0, 0}).Property.Hidden);
  EXPECT_EQ(result.Documents->Map.BufList.size(), 1u);
  EXPECT_EQ(result.Documents->Goal.Groups.size(), 2u);
  EXPECT_EQ(result.Documents->Station.Blocks, std::vector<int>{32});
}

// Separates three outcomes: a well-formed name without a document is "not found" under its
// resolved path, a malformed name is quoted as it was given, and a name that leads to the wrong
// kind of document fails on its contents.
TEST(LevelValidationTest, DocumentNamesAreResolvedSafely) {
  auto source = testing::LevelSource();
  struct Case {
    EscapeLevelDocumentNames names;
    const char* message;
  };
  // Malformed here means a ".." part, a leading slash, a backslash or an empty name. In the last
  // row the goal document stands in for the station; it exists and parses, so the error is its
  // missing "Blocks".
  const Case cases[] = {
      {{"Levels/Missing_Map", "Levels/Level_001_Goal", "Levels/Level_001_Station"},
       "escape/levels/missing_map: document: not found"},
      {{"Levels/../../secrets", "Levels/Level_001_Goal", "Levels/Level_001_Station"},
       "\"Levels/../../secrets\": name: not a plain relative document name"},
      {{"/etc/passwd", "Levels/Level_001_Goal", "Levels/Level_001_Station"},
       "not a plain relative document name"},
      {{"Levels\\Level_001_Map", "Levels/Level_001_Goal", "Levels/Level_001_Station"},
       "not a plain relative document name"},
      {{"Levels/Level_001_Map", "", "Levels/Level_001_Station"},
       "\"\": name: not a plain relative document name"},
      {{"Levels/Level_001_Map", "Levels/Level_001_Goal", "Levels/Level_001_Goal"},
       "escape/levels/level_001_goal: \"Blocks\": missing"},
  };
  for (const Case& c : cases) {
    platform::ScopedLogCapture capture;
    const auto result = EscapeLevelDocumentLoader::Load(source, c.names);
    EXPECT_FALSE(result.Documents.has_value()) << c.message;
    EXPECT_NE(result.Error.find(c.message), std::string::npos) << c.message << "\n  got: " << result.Error;
  }
}

}  // namespace
}  // namespace escape
