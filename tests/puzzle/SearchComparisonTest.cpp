/*
 * Builds seeded random boards and loads the sample levels, then puts the same questions to the
 * optimised searches and to their straightforward counterparts and expects equal answers. The
 * straightforward results are the expected values, and they also decide which men a simulated tap
 * removes. Each board keeps one set of search objects for all its holes, while men leave and
 * barriers flip between queries, so an optimised search that holds on to outdated data gives a
 * differing answer. All random draws come from one generator, so adding, dropping or reordering a
 * draw changes every board after it.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "puzzle/BoardBuilder.h"
#include "puzzle/RuleLevel.h"
#include "puzzle/StraightforwardPathSearch.h"
#include "puzzle/StraightforwardReachSearch.h"
#include "puzzle/search/EscapeManSearchAlg.h"
#include "puzzle/search/EscapePathManager.h"

namespace escape {
namespace {

using test::ManLists;
using Option = EscapeManSearchAlg::QueryExtraOption;

// Also scales the minimum number of compared paths checked at the end of the random test.
constexpr int kBoards = 3000;

// A random board of 2 x 2 cells: a few holes, blocks of men of three colours (some hidden), blocks mixing
// colours and free tiles, wood, raised and lowered barriers, entrances and holes in the board itself.
class RandomBoard {
 public:
  // Holds the caller's generator by reference, so the generator must outlive this object.
  explicit RandomBoard(std::mt19937& random) : random_(random) {}

  std::unique_ptr<EscapeMapData> Build() {
    // Sizes are drawn in cells and doubled into tiles, so the text is 8 to 28 tiles each way and
    // always even, as the reach search requires.
    const int cells_wide = Between(4, 14);
    const int cells_high = Between(4, 14);
    std::vector<std::string> cells(static_cast<std::size_t>(cells_high), std::string(cells_wide, '?'));
    const int holes = Between(1, 3);
    // A try that overlaps an earlier hole is dropped, so a board can end with fewer holes than
    // drawn. The first try meets an empty board and always succeeds, so there is at least one.
    for (int n = 0; n < holes * 4; ++n) {
      // The upper bound leaves room for cx + 1, and likewise for cy + 1, because a hole is two
      // cells wide and high.
      const int cx = Between(0, cells_wide - 2);
      const int cy = Between(0, cells_high - 2);
      if (cells[cy][cx] != '?' || cells[cy][cx + 1] != '?' || cells[cy + 1][cx] != '?' ||
          cells[cy + 1][cx + 1] != '?' || HoleCount(cells) >= holes) {
        continue;
      }
      // The count is taken before this hole is marked, so up to three holes get A, B and C in
      // turn.
      const char letter = static_cast<char>('A' + HoleCount(cells) % 3);
      cells[cy][cx] = cells[cy][cx + 1] = cells[cy + 1][cx] = cells[cy + 1][cx + 1] = letter;
    }
    std::vector<std::string> rows(static_cast<std::size_t>(cells_high * 2), std::string(cells_wide * 2, '.'));
    int entrances = 0;
    for (int cy = 0; cy < cells_high; ++cy) {
      for (int cx = 0; cx < cells_wide; ++cx) {
        const char kind = cells[cy][cx] != '?' ? cells[cy][cx] : CellKind();
        // Entrances are counted here because the builder is given one WithEntrance call per '@'
        // cell further down.
        entrances += kind == '@' ? 1 : 0;
        // t / 2 is the tile row inside the cell and t % 2 the column. With 4 cells in height, cy 0
        // and t 2 write to rows[6], and t 0 to rows[7].
        for (int t = 0; t < 4; ++t) {
          const char tile = kind == '*' ? MixedTile() : kind;
          // Rows are written top first; cell row 0 is the bottom.
          rows[static_cast<std::size_t>(cells_high * 2 - 1 - (cy * 2 + t / 2))][cx * 2 + t % 2] = tile;
        }
      }
    }
    std::string text;
    for (const std::string& row : rows) {
      text += row + "\n";
    }
    test::BoardBuilder builder(text);
    for (int n = 0; n < entrances; ++n) {
      // Zero to two rounds, so some entrances get an empty list.
      std::vector<std::vector<int>> rounds(static_cast<std::size_t>(Between(0, 2)), std::vector<int>{1, 2});
      builder.WithEntrance(static_cast<MapDirection>(Between(1, 4)), std::move(rounds));
    }
    auto map = builder.Build();
    for (IEscapeTileContentData* content : map->GetContentsByType(MapElementType::Man)) {
      auto& man = static_cast<EscapeTileContent_Man&>(*content);
      const int roll = Between(0, 99);
      // Six rolls in a hundred lock an idle man in ice and three more start his collection. A man
      // who is not idle fails the first test and falls through to the second, so for him all nine
      // rolls start a collection. He stays on the board either way, which gives the searches men
      // in states other than idle.
      if (roll < 6 && man.State() == EscapeManState::Idle) {
        man.SetBufLocked(MapBufType::Ice, true);
      } else if (roll < 9) {
        man.SetOnMapCollectStart(1, 1);
      }
    }
    return map;
  }

  // Both bounds are included and low must not exceed high. The standard leaves the distribution's
  // algorithm open, so a seed can give other boards under another standard library.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  // Each hole marks four cells with its letter, so the division is exact.
  static int HoleCount(const std::vector<std::string>& cells) {
    int tiles = 0;
    for (const std::string& row : cells) {
      for (const char c : row) {
        tiles += c >= 'A' && c <= 'C' ? 1 : 0;
      }
    }
    return tiles / 4;
  }

  // Repeated characters weight the draw: of the 26, each digit has four and '*' has three.
  char CellKind() {
    static const std::string kKinds = "111122223333ab....***#^_@ ";
    return kKinds[static_cast<std::size_t>(Between(0, static_cast<int>(kKinds.size()) - 1))];
  }

  // Drawn once per tile rather than per cell, so one block can hold several colours and gaps. Such
  // blocks exercise the straightforward search's rule that a tile without a takeable man of the
  // group's colour stays behind.
  char MixedTile() {
    static const std::string kTiles = "..123a";
    return kTiles[static_cast<std::size_t>(Between(0, static_cast<int>(kTiles.size()) - 1))];
  }

  std::mt19937& random_;
};

// Both searches, kept for the whole board, so that the optimised one must notice every change made to it.
struct SearchPair {
  // The straightforward search keeps a reference to the map, so the map must outlive the pair.
  explicit SearchPair(const EscapeMapData& map) : optimised(map), straightforward(map) {}

  void ExpectSameReach(const std::vector<int>& colors, const EscapeTileContent_NormalHole& hole, int limit,
                       bool recursive, Option option, const std::string& board) {
    EXPECT_EQ(ManLists(optimised.QueryEscapes(colors, hole.Covers(), limit, recursive, option)),
              ManLists(straightforward.QueryEscapes(colors, hole.Covers(), limit, recursive, option)))
        << board << "hole " << hole.Cover() << " limit " << limit << " recursive " << recursive << " option "
        << static_cast<int>(option) << " colours " << colors.size();
  }

  // The failure check's question, for each hole alone and for all of them at once.
  void ExpectSameAnswer(const std::vector<EscapeManSearchAlg::HoleAsk>& asks, Option option,
                        const std::string& board) {
    bool any = false;
    for (const auto& ask : asks) {
      // A hole can take men exactly when a single, non-recursive walk returns at least one group.
      // A limit below 4 rounds down to no cells, so the expected answer is then false.
      const bool takes =
          !straightforward.QueryEscapes(ask.ColorIds, *ask.Covers, ask.LimitCount, false, option).empty();
      EXPECT_EQ(optimised.AnyCanTake(std::span(&ask, 1), option), takes)
          << board << "hole " << ask.Covers->front() << " limit " << ask.LimitCount << " option "
          << static_cast<int>(option);
      any = any || takes;
    }
    // With no asks at all the expected answer is false.
    EXPECT_EQ(optimised.AnyCanTake(asks, option), any) << board << "all holes";
  }

  EscapeManSearchAlg optimised;
  test::StraightforwardReachSearch straightforward;
};

std::vector<EscapeManSearchAlg::HoleAsk> RandomAsks(const EscapeMapData& map, RandomBoard& random) {
  std::vector<EscapeManSearchAlg::HoleAsk> asks;
  for (const IEscapeTileContentData* hole : map.GetContentsByType(MapElementType::NormalHole)) {
    EscapeManSearchAlg::HoleAsk& ask = asks.emplace_back();
    ask.ColorIds = {random.Between(1, 3)};
    // One ask in four names a second colour, which may equal the first, so repeated colours are
    // covered as well.
    if (random.Between(0, 3) == 0) {
      ask.ColorIds.push_back(random.Between(1, 3));
    }
    // Points at the hole's own list, so the asks must not be used after the hole or the map is
    // gone.
    ask.Covers = &hole->Covers();
    // Three asks in four allow exactly one cell of four men; the others draw 0 to 3, which allows
    // none.
    ask.LimitCount = random.Between(0, 3) == 0 ? random.Between(0, 3) : 4;
  }
  return asks;
}

std::string Describe(int board_no) {
  return "board " + std::to_string(board_no) + ": ";
}

// Takes the men a tap on the hole would take off the board, as the rules do before their runs start.
std::vector<TileCoord> TakeMen(EscapeMapData& map, const std::vector<ManGroup>& groups) {
  std::vector<TileCoord> taken;
  for (const ManGroup& group : groups) {
    for (const TileCoord& tile : group.ManList) {
      // The man is marked as collected first, because his content is reached through the tile and
      // RemoveContent takes it off.
      map.TileDict()[tile].Value()->ContentData()->SetOnMapCollectStart(1, 1);
      map.TileDict()[tile].Value()->RemoveContent();
      taken.push_back(tile);
    }
  }
  return taken;
}

TEST(SearchComparisonTest, OptimisedSearchesAnswerAsTheStraightforwardOnesOnRandomBoards) {
  std::mt19937 random(20261228);
  RandomBoard boards(random);
  int compared_paths = 0;
  for (int board_no = 0; board_no < kBoards; ++board_no) {
    auto map = boards.Build();
    const std::string board = Describe(board_no);
    // Made once per board and not rebuilt after the taps below.
    SearchPair reach(*map);
    EscapePathManager paths(*map);
    test::StraightforwardPathSearch straightforward_paths(*map);
    for (const Option option : {Option::None, Option::IgnoreBarrier}) {
      reach.ExpectSameAnswer(RandomAsks(*map, boards), option, board);
    }
    for (IEscapeTileContentData* content : map->GetContentsByType(MapElementType::NormalHole)) {
      const auto& hole = static_cast<const EscapeTileContent_NormalHole&>(*content);
      const int color = hole.ColorId();
      // Picks a different colour among the three: 1 gives 2, 2 gives 3 and 3 gives 1.
      const int other = 1 + color % 3;
      for (const Option option : {Option::None, Option::IgnoreBarrier}) {
        for (const std::vector<int>& colors :
             {std::vector<int>{color}, {color, other}, {other, color, other}}) {
          // In whole cells these limits are 0, 1, 1, 3 and 8, so 7 checks the rounding down and 0
          // an empty answer.
          for (const int limit : {0, 4, 7, 12, 32}) {
            reach.ExpectSameReach(colors, hole, limit, false, option, board);
            reach.ExpectSameReach(colors, hole, limit, true, option, board);
          }
        }
      }

      // A tap: its men leave the board, then each runs to the hole; the board changed under both searches.
      const auto taken =
          TakeMen(*map, reach.straightforward.QueryEscapes({color}, hole.Covers(), 32, true, Option::None));
      // Fetched after the men have left and handed to both path searches, so they aim at the same
      // tiles. The list is not fetched again when the barriers flip.
      const auto enter_tiles = paths.GetHoleEnterTiles(hole.GetContentId());
      std::vector<TileCoord> starts = taken;
      // Eight random tiles are added as starts, including ones where no man stood, such as walls
      // or cut-off floor.
      for (int n = 0; n < 8; ++n) {
        starts.emplace_back(boards.Between(0, map->MapWidth() - 1), boards.Between(0, map->MapHeight() - 1));
      }
      // The pair (-1, -1) is a marker rather than a start; the random tiles are never negative, so
      // it cannot be mistaken for one. With 4 men taken there are 12 starts, and the flip comes
      // after the sixth.
      if (boards.Between(0, 1) == 0) {
        // Raised barriers fall and lowered ones rise between the paths of one hole.
        starts.insert(starts.begin() + static_cast<std::ptrdiff_t>(starts.size() / 2), TileCoord(-1, -1));
      }
      for (const TileCoord& man : starts) {
        if (man == TileCoord(-1, -1)) {
          for (auto& group : map->EscapeBarrierGroupDict()) {
            group->IsUp = !group->IsUp;
          }
          continue;
        }
        const auto expected = straightforward_paths.GetPath(man, enter_tiles);
        const auto route = paths.ManToHole(man, hole.GetContentId(), &enter_tiles);
        EXPECT_EQ(route.HasPath, expected.has_value() && !enter_tiles.empty()) << board << "man " << man;
        if (expected && !enter_tiles.empty()) {
          // Whole paths are compared, so where several shortest ways exist the optimised search
          // must also choose the same one.
          EXPECT_EQ(route.Path, *expected) << board << "man " << man;
          ++compared_paths;
        }
      }
      // The same queries run on the board as the tap left it, and the next hole starts from that
      // board too.
      reach.ExpectSameReach({color, other}, hole, 32, true, Option::None, board);
      reach.ExpectSameReach({other}, hole, 12, false, Option::IgnoreBarrier, board);
      reach.ExpectSameAnswer(RandomAsks(*map, boards), Option::None, board);
    }
    // Stops at the first board with a failure, so the output stays with one reproducible board
    // number.
    if (::testing::Test::HasFailure()) {
      return;
    }
  }
  // Guards against a run that passes because hardly any paths existed: more than 30000 must have
  // been compared.
  EXPECT_GT(compared_paths, 10 * kBoards);
}

TEST(SearchComparisonTest, SampleLevelsGiveTheSameReachAndPaths) {
  for (int number = 1; number <= test::RuleLevel::kSampleLevelCount; ++number) {
    test::RuleLevel level(test::RuleLevel::SampleLevel(number), test::ProcessEndMode::Manual);
    EscapeMapData& map = level.Data().MapData();
    const std::string board = "sample level " + std::to_string(number) + ": ";
    SearchPair reach(map);
    EscapePathManager paths(map);
    test::StraightforwardPathSearch straightforward_paths(map);
    for (IEscapeTileContentData* content : map.GetContentsByType(MapElementType::NormalHole)) {
      const auto& hole = static_cast<const EscapeTileContent_NormalHole&>(*content);
      for (const Option option : {Option::None, Option::IgnoreBarrier}) {
        // Covers the two ends of use: one cell from a single walk, then up to eight cells through
        // blocks already taken.
        reach.ExpectSameReach({hole.ColorId()}, hole, 4, false, option, board);
        reach.ExpectSameReach({hole.ColorId()}, hole, 32, true, option, board);
      }
      // Taps add up, so each later hole of the level is queried on a board without the men taken
      // for the earlier ones.
      const auto taken = TakeMen(
          map, reach.straightforward.QueryEscapes({hole.ColorId()}, hole.Covers(), 32, true, Option::None));
      const auto enter_tiles = paths.GetHoleEnterTiles(hole.GetContentId());
      for (const TileCoord& man : taken) {
        const auto expected = straightforward_paths.GetPath(man, enter_tiles);
        const auto route = paths.ManToHole(man, hole.GetContentId(), &enter_tiles);
        EXPECT_EQ(route.HasPath, expected.has_value() && !enter_tiles.empty()) << board << "man " << man;
        if (expected && !enter_tiles.empty()) {
          EXPECT_EQ(route.Path, *expected) << board << "man " << man;
        }
      }
    }
  }
}

}  // namespace
}  // namespace escape
