/*
 * Times turning level documents into the puzzle's data model, for the largest sample level and for
 * a generated board. Both benchmarks first put the texts into a memory source, which keeps disk
 * reads out of the timed loop. LoadLevel then parses the documents, creates the shared data
 * manager, loads it and destroys it in every iteration.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "framework/MemoryTextAssetSource.h"
#include "platform/core/Log.h"
#include "puzzle/document/EscapeLevelDocumentLoader.h"
#include "puzzle/model/EscapeDataManager.h"

namespace {

using escape::EscapeLevelDocumentLoader;
using escape::EscapeLevelDocumentNames;
using nlohmann::json;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// A side x side board of 2 x 2 cells: a hole every 8 cells each way, blocks of men of four colours around
// them and every fifth cell empty.
std::string GeneratedMap(int side) {
  const int cells = side / 2;
  json tiles = json::array();
  // The outer array runs over x, so a tile is found as Tiles[x][y].
  for (int x = 0; x < side; ++x) {
    json column = json::array();
    for (int y = 0; y < side; ++y) {
      const int cx = x / 2;
      const int cy = y / 2;
      // Integer division rounds down to the hole's first cell: cell 9 gives 8, and as 9 - 8 is
      // less than 2 it can belong to the hole, while cell 10 cannot.
      const int hole_x = cx / 8 * 8;
      const int hole_y = cy / 8 * 8;
      const int colour = (cx + cy) % 4 + 1;
      if (cx - hole_x < 2 && cy - hole_y < 2) {
        json property = {{"a", (hole_x + hole_y) / 8 % 4 + 1}};
        // Only the first of the hole's 4 x 4 tiles carries this entry; for the hole at cell (8, 0)
        // that is tile (16, 0).
        if (x == hole_x * 2 && y == hole_y * 2) {
          property["l"] = 32;
        }
        column.push_back({{"t", 10}, {"p", property}});
      } else if ((cx * cells + cy) % 5 == 0) {
        // On a side of 64 there are 32 cells each way, so cell (1, 3) gives 1 * 32 + 3 = 35 and
        // stays empty.
        column.push_back({{"t", 1}, {"p", {{"a", 0}}}});
      } else {
        column.push_back({{"t", 2}, {"p", {{"a", colour}}}});
      }
    }
    tiles.push_back(std::move(column));
  }
  return json{{"MapW", side}, {"MapH", side}, {"Tiles", tiles}}.dump();
}

escape::MemoryTextAssetSource GeneratedLevel() {
  escape::MemoryTextAssetSource source;
  // The source is filled under the full folder, while the names handed to the loader leave out the
  // leading "escape/".
  source.Put("escape/bench", "map", GeneratedMap(64));
  source.Put("escape/bench", "goal", R"({"data":[[{"i":1,"x":1,"y":4}],[{"i":2,"x":2,"y":8}]]})");
  source.Put("escape/bench", "station", R"({"Blocks":[32,32]})");
  return source;
}

// The sample level with the most tiles.
std::pair<escape::MemoryTextAssetSource, EscapeLevelDocumentNames> LargestSampleLevel() {
  const auto folder = std::filesystem::path(ESCAPE_CONTENT_DIR) / "escape" / "levels";
  escape::MemoryTextAssetSource source;
  std::string largest;
  std::size_t largest_size = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string stem = entry.path().stem().string();
    source.Put("escape/levels", stem, ReadFile(entry.path()));
    // The size of the map file stands for the number of tiles; on a tie the file met first is
    // kept.
    if (stem.ends_with("_map") && std::filesystem::file_size(entry.path()) > largest_size) {
      largest_size = std::filesystem::file_size(entry.path());
      // Cuts the four characters of "_map" to get the stem that the level's three documents share.
      largest = stem.substr(0, stem.size() - 4);
    }
  }
  return {std::move(source),
          {"levels/" + largest + "_map", "levels/" + largest + "_goal", "levels/" + largest + "_station"}};
}

void LoadLevel(benchmark::State& state, escape::MemoryTextAssetSource& source,
               const EscapeLevelDocumentNames& names) {
  platform::Log::SetEnabled(false);
  for (auto _ : state) {
    auto result = EscapeLevelDocumentLoader::Load(source, names);
    if (!result.Documents) {
      // SkipWithError does not leave the loop by itself, so the break has to follow; it also keeps
      // the missing documents from being read below.
      state.SkipWithError(result.Error.c_str());
      break;
    }
    auto& manager = escape::EscapeDataManager::Create();
    manager.Load(result.Documents->Map, result.Documents->Station, result.Documents->Goal, {});
    benchmark::DoNotOptimize(manager.MapData().TileContents().size());
    // Destroyed inside the loop, so each round builds its model from nothing and the teardown is
    // timed with it.
    escape::EscapeDataManager::Destroy();
  }
  platform::Log::Reset();
}

void BM_LoadLargestSampleLevel(benchmark::State& state) {
  auto [source, names] = LargestSampleLevel();
  LoadLevel(state, source, names);
}
BENCHMARK(BM_LoadLargestSampleLevel)->Unit(benchmark::kMicrosecond);

void BM_LoadGenerated64x64Level(benchmark::State& state) {
  auto source = GeneratedLevel();
  LoadLevel(state, source, {"bench/map", "bench/goal", "bench/station"});
}
BENCHMARK(BM_LoadGenerated64x64Level)->Unit(benchmark::kMicrosecond);

}  // namespace
