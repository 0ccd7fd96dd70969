#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "puzzle/model/EscapeGameDefine.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/search/EscapeManSearchAlg.h"
#include "puzzle/search/EscapeManSearchAlg_Rainbow.h"
#include "puzzle/search/EscapePathManager.h"

namespace {

using escape::EscapeManSearchAlg;
using escape::EscapeMapData;
using escape::TileCoord;

constexpr int kBoardTiles = 64;
constexpr int kCells = kBoardTiles / 2;

// A 64 x 64 board packed with men and 20 holes. The first hole (colour 1) opens on a corridor where blocks of
// its colour alternate with empty cells, so a tap needs eight passes to take its 32 men; everything else is a
// wall of men of other colours.
struct TapBoard {
  TapBoard() : map(kBoardTiles, kBoardTiles) {
    for (int y = 0; y < kBoardTiles; ++y) {
      for (int x = 0; x < kBoardTiles; ++x) {
        map.TileDict().Add({x, y}, std::make_unique<escape::EscapeTileData>(TileCoord(x, y)));
      }
    }
    std::vector<bool> used(kCells * kCells, false);
    auto use = [&](int cx, int cy) { used[static_cast<std::size_t>(cy * kCells + cx)] = true; };
    AddHole(2, 2, 1);
    for (int cy = 2; cy < 4; ++cy) {
      for (int cx = 2; cx < 4; ++cx) {
        use(cx, cy);
      }
    }
    for (int i = 0; i < 19; ++i) {
      const int cx = 2 + (i % 5) * 6;
      const int cy = 8 + (i / 5) * 6;
      AddHole(cx, cy, 2 + i % 3);
      use(cx, cy), use(cx + 1, cy), use(cx, cy + 1), use(cx + 1, cy + 1);
    }
    for (int step = 0; step < 16; ++step) {
      const int cx = 4 + step;
      use(cx, 2);
      if (step % 2 == 0) {
        AddBlock(cx, 2, 1);
      }
    }
    for (int cy = 0; cy < kCells; ++cy) {
      for (int cx = 0; cx < kCells; ++cx) {
        if (!used[static_cast<std::size_t>(cy * kCells + cx)]) {
          AddBlock(cx, cy, 2 + (cx + cy) % 3);
        }
      }
    }
  }

  void AddHole(int cx, int cy, int color) {
    std::vector<TileCoord> covers;
    for (int y = 2 * cy; y < 2 * cy + 4; ++y) {
      for (int x = 2 * cx; x < 2 * cx + 4; ++x) {
        covers.emplace_back(x, y);
      }
    }
    auto hole = std::make_shared<escape::EscapeTileContent_NormalHole>(
        escape::EscapeGameDefine::MapContentIdGenerate());
    hole->Init(color, {}, covers);
    Place(hole);
    holes.push_back(hole.get());
  }

  void AddBlock(int cx, int cy, int color) {
    escape::MapElementProperty property;
    property.Value = color;
    for (const TileCoord& tile : {TileCoord(2 * cx, 2 * cy), TileCoord(2 * cx + 1, 2 * cy),
                                  TileCoord(2 * cx, 2 * cy + 1), TileCoord(2 * cx + 1, 2 * cy + 1)}) {
      auto man =
          std::make_shared<escape::EscapeTileContent_Man>(escape::EscapeGameDefine::MapContentIdGenerate());
      man->Init(tile, property);
      Place(man);
    }
  }

  void Place(const std::shared_ptr<escape::IEscapeTileContentData>& content) {
    for (const TileCoord& cover : content->Covers()) {
      map.TileDict()[cover].Value()->InitContent(content.get());
    }
    map.AddTileContent(content);
  }

  EscapeMapData map;
  std::vector<escape::EscapeTileContent_NormalHole*> holes;
};

// One productive tap: the recursive reach query, the men leaving their tiles, the hole's enter tiles and
// every man's path; the men are put back afterwards so that each iteration sees the same board.
void BM_TapReachAndPaths(benchmark::State& state) {
  TapBoard board;
  EscapeManSearchAlg search(board.map);
  escape::EscapePathManager paths(board.map);
  const escape::EscapeTileContent_NormalHole& hole = *board.holes.front();
  std::size_t men = 0;
  std::size_t path_tiles = 0;
  for (auto _ : state) {
    const auto groups =
        search.QueryEscapes({1}, hole.Covers(), 32, true, EscapeManSearchAlg::QueryExtraOption::None);
    std::vector<std::pair<escape::EscapeTileData*, escape::IEscapeTileContentData*>> taken;
    for (const auto& group : groups) {
      for (const TileCoord& coord : group.ManList) {
        escape::EscapeTileData* tile = board.map.TileDict()[coord].Value();
        taken.emplace_back(tile, tile->ContentData());
        tile->RemoveContent();
      }
    }
    const auto enter_tiles = paths.GetHoleEnterTiles(hole.GetContentId());
    path_tiles = 0;
    for (const auto& [tile, content] : taken) {
      path_tiles += paths.ManToHole(tile->Coord(), hole.GetContentId(), &enter_tiles).Path.size();
    }
    men = taken.size();
    for (const auto& [tile, content] : taken) {
      tile->InitContent(content);
    }
    benchmark::DoNotOptimize(path_tiles);
  }
  state.counters["men"] = static_cast<double>(men);
  state.counters["path_tiles"] = static_cast<double>(path_tiles);
}
BENCHMARK(BM_TapReachAndPaths)->Unit(benchmark::kMicrosecond);

// The failure check's question for every hole: could it take one block now?
void BM_PlainReachEveryHole(benchmark::State& state) {
  TapBoard board;
  EscapeManSearchAlg search(board.map);
  for (auto _ : state) {
    int alive = 0;
    for (const auto* hole : board.holes) {
      alive += search.QueryEscapes({hole->ColorId()}, hole->Covers(), 4, false,
                                   EscapeManSearchAlg::QueryExtraOption::None)
                       .empty()
                   ? 0
                   : 1;
    }
    benchmark::DoNotOptimize(alive);
  }
}
BENCHMARK(BM_PlainReachEveryHole)->Unit(benchmark::kMicrosecond);

void BM_RainbowRing(benchmark::State& state) {
  TapBoard board;
  const escape::EscapeManSearchAlg_Rainbow search(board.map, nullptr);
  for (auto _ : state) {
    benchmark::DoNotOptimize(search.QueryEscape_Rainbow(*board.holes[7]));
  }
}
BENCHMARK(BM_RainbowRing)->Unit(benchmark::kMicrosecond);

}  // namespace
