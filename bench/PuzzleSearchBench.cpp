#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "PlainBoardSearch.h"
#include "puzzle/StraightforwardPathSearch.h"
#include "puzzle/StraightforwardReachSearch.h"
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

using HoleEnterTiles = std::vector<escape::EscapePathManager::HoleEnterTile>;

// The men of a tap leave their tiles; they come back when it goes, so that each iteration sees the same
// board.
class TakenMen {
 public:
  TakenMen(EscapeMapData& map, const std::vector<escape::ManGroup>& groups) {
    for (const auto& group : groups) {
      for (const TileCoord& coord : group.ManList) {
        escape::EscapeTileData* tile = map.TileDict()[coord].Value();
        taken_.emplace_back(tile, tile->ContentData());
        tile->RemoveContent();
      }
    }
  }
  TakenMen(const TakenMen&) = delete;
  TakenMen& operator=(const TakenMen&) = delete;
  ~TakenMen() {
    for (const auto& [tile, content] : taken_) {
      tile->InitContent(content);
    }
  }

  std::vector<TileCoord> Coords() const {
    std::vector<TileCoord> coords;
    for (const auto& [tile, content] : taken_) {
      coords.push_back(tile->Coord());
    }
    return coords;
  }

 private:
  std::vector<std::pair<escape::EscapeTileData*, escape::IEscapeTileContentData*>> taken_;
};

// One productive tap: the recursive reach query, the men leaving their tiles, the hole's enter tiles and
// every man's path (route gives the length of one).
template <typename Reach, typename Route>
void TimeTap(benchmark::State& state, TapBoard& board, Reach& reach, const Route& route) {
  escape::EscapePathManager enter_tiles_of(board.map);
  const escape::EscapeTileContent_NormalHole& hole = *board.holes.front();
  std::size_t men = 0;
  std::size_t path_tiles = 0;
  for (auto _ : state) {
    const TakenMen taken(board.map, reach.QueryEscapes({1}, hole.Covers(), 32, true,
                                                       EscapeManSearchAlg::QueryExtraOption::None));
    const HoleEnterTiles enter_tiles = enter_tiles_of.GetHoleEnterTiles(hole.GetContentId());
    const std::vector<TileCoord> coords = taken.Coords();
    path_tiles = 0;
    for (const TileCoord& coord : coords) {
      path_tiles += route(coord, enter_tiles);
    }
    men = coords.size();
    benchmark::DoNotOptimize(path_tiles);
  }
  state.counters["men"] = static_cast<double>(men);
  state.counters["path_tiles"] = static_cast<double>(path_tiles);
}

void BM_TapReachAndPaths(benchmark::State& state) {
  TapBoard board;
  EscapeManSearchAlg search(board.map);
  escape::EscapePathManager paths(board.map);
  const int hole_id = board.holes.front()->GetContentId();
  TimeTap(state, board, search, [&](const TileCoord& man, const HoleEnterTiles& enter_tiles) {
    return paths.ManToHole(man, hole_id, &enter_tiles).Path.size();
  });
}
BENCHMARK(BM_TapReachAndPaths)->Unit(benchmark::kMicrosecond);

// Its baseline: the straightforward searches, one walk of the tiles per man.
void BM_TapReachAndPaths_Straightforward(benchmark::State& state) {
  TapBoard board;
  escape::test::StraightforwardReachSearch search(board.map);
  escape::test::StraightforwardPathSearch paths(board.map);
  TimeTap(state, board, search, [&](const TileCoord& man, const HoleEnterTiles& enter_tiles) {
    return paths.GetPath(man, enter_tiles)->size();
  });
}
BENCHMARK(BM_TapReachAndPaths_Straightforward)->Unit(benchmark::kMicrosecond);

// The paths of a tap's 32 men alone; the board changes with every tap, so nothing is kept between them.
// make_paths gets the board and gives what finds the paths of the men from the enter tiles.
template <typename MakePaths>
void TimePaths(benchmark::State& state, const MakePaths& make_paths) {
  TapBoard board;
  EscapeManSearchAlg search(board.map);
  escape::EscapePathManager enter_tiles_of(board.map);
  const escape::EscapeTileContent_NormalHole& hole = *board.holes.front();
  const auto groups =
      search.QueryEscapes({1}, hole.Covers(), 32, true, EscapeManSearchAlg::QueryExtraOption::None);
  auto paths_of_men = make_paths(board.map);
  std::size_t tiles = 0;
  for (auto _ : state) {
    const TakenMen taken(board.map, groups);
    const HoleEnterTiles enter_tiles = enter_tiles_of.GetHoleEnterTiles(hole.GetContentId());
    tiles = paths_of_men(taken.Coords(), enter_tiles);
    benchmark::DoNotOptimize(tiles);
  }
  state.counters["tiles"] = static_cast<double>(tiles);
}

template <typename Paths>
auto EveryMan(std::shared_ptr<Paths> paths) {
  return [paths](const std::vector<TileCoord>& men, const HoleEnterTiles& enter) {
    std::size_t tiles = 0;
    for (const TileCoord& man : men) {
      tiles += paths->GetPath(man, enter)->size();
    }
    return tiles;
  };
}

// The rules' paths, asked as GetPath(start, enter tiles) like the straightforward one.
class RulePaths {
 public:
  explicit RulePaths(const EscapeMapData& map) : paths_(map) {}
  std::optional<std::vector<TileCoord>> GetPath(const TileCoord& man, const HoleEnterTiles& enter) {
    return paths_.GetPath(man, man, enter);
  }

 private:
  escape::EscapePathManager paths_;
};

void BM_TapPaths(benchmark::State& state) {
  TimePaths(state, [](const EscapeMapData& map) { return EveryMan(std::make_shared<RulePaths>(map)); });
}
BENCHMARK(BM_TapPaths)->Unit(benchmark::kMicrosecond);

void BM_TapPaths_Straightforward(benchmark::State& state) {
  TimePaths(state, [](const EscapeMapData& map) {
    return EveryMan(std::make_shared<escape::test::StraightforwardPathSearch>(map));
  });
}
BENCHMARK(BM_TapPaths_Straightforward)->Unit(benchmark::kMicrosecond);

// The yardstick of the paths: one plain search from the enter tiles that finds the same men's shortest walks.
void BM_TapPaths_OnePlainSearch(benchmark::State& state) {
  TimePaths(state, [](const EscapeMapData& map) {
    return [search = std::make_shared<escape::bench::PlainBoardSearch>(map)](
               const std::vector<TileCoord>& men, const HoleEnterTiles& enter) {
      std::vector<TileCoord> starts;
      for (const auto& tile : enter) {
        starts.push_back(tile.Coord);
      }
      return search->PathTilesOfMen(starts, men);
    };
  });
}
BENCHMARK(BM_TapPaths_OnePlainSearch)->Unit(benchmark::kMicrosecond);

// The failure check on a blocked board (every hole asks for a colour nobody has), so that every hole is
// asked.
std::vector<EscapeManSearchAlg::HoleAsk> BlockedAsks(const TapBoard& board) {
  std::vector<EscapeManSearchAlg::HoleAsk> asks;
  for (const auto* hole : board.holes) {
    asks.push_back({{9}, &hole->Covers(), 4});
  }
  return asks;
}

void BM_BlockedBoardCheck(benchmark::State& state) {
  TapBoard board;
  EscapeManSearchAlg search(board.map);
  const auto asks = BlockedAsks(board);
  for (auto _ : state) {
    benchmark::DoNotOptimize(search.AnyCanTake(asks, EscapeManSearchAlg::QueryExtraOption::None));
  }
}
BENCHMARK(BM_BlockedBoardCheck)->Unit(benchmark::kMicrosecond);

// Its baselines: one straightforward query per hole, and the plain search per hole.
void BM_BlockedBoardCheck_QueryPerHole(benchmark::State& state) {
  TapBoard board;
  escape::test::StraightforwardReachSearch search(board.map);
  const auto asks = BlockedAsks(board);
  for (auto _ : state) {
    bool any = false;
    for (const auto& ask : asks) {
      any = any || !search
                        .QueryEscapes(ask.ColorIds, *ask.Covers, ask.LimitCount, false,
                                      EscapeManSearchAlg::QueryExtraOption::None)
                        .empty();
    }
    benchmark::DoNotOptimize(any);
  }
}
BENCHMARK(BM_BlockedBoardCheck_QueryPerHole)->Unit(benchmark::kMicrosecond);

// The plain search asked the same: from each hole in turn, until one meets a man of its colours.
void BM_BlockedBoardCheck_PlainSearchPerHole(benchmark::State& state) {
  TapBoard board;
  escape::bench::PlainBoardSearch search(board.map);
  const auto asks = BlockedAsks(board);
  for (auto _ : state) {
    bool any = false;
    for (const auto& ask : asks) {
      for (const int color : ask.ColorIds) {
        any = any || search.CollectMen(*ask.Covers, color, static_cast<std::size_t>(ask.LimitCount)) > 0;
      }
    }
    benchmark::DoNotOptimize(any);
  }
}
BENCHMARK(BM_BlockedBoardCheck_PlainSearchPerHole)->Unit(benchmark::kMicrosecond);

void BM_RainbowRing(benchmark::State& state) {
  TapBoard board;
  const escape::EscapeManSearchAlg_Rainbow search(board.map, nullptr);
  for (auto _ : state) {
    benchmark::DoNotOptimize(search.QueryEscape_Rainbow(*board.holes[7]));
  }
}
BENCHMARK(BM_RainbowRing)->Unit(benchmark::kMicrosecond);

}  // namespace
