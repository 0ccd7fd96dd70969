#include "EveryKindLevel.h"

#include <vector>

namespace escape::test {

namespace {

constexpr int kColours = 5;
constexpr int kRegionsWide = 5;
constexpr int kRegionWidth = 6;
constexpr int kRegionHeight = 8;
// The hole's lower-left cell within its region.
constexpr int kHoleX = 2;
constexpr int kHoleY = 3;
constexpr int kLanes = 5;
constexpr int kBoxesPerLane = 8;
// Seats and bomb counts enough for every hole to be tapped once without the station filling or a bomb going
// off.
constexpr int kSubStations = 16;
constexpr int kBombTaps = 24;

int ColourOf(int value) {
  return value % kColours + 1;
}

// The hole of region k: its colour and, by turns, its special kind.
MapElementProperty HoleProperty(int k) {
  const int colour = ColourOf(k);
  MapElementProperty hole;
  switch (k % 10) {
    case 0:
      break;
    case 1:
      hole.Limit = 8;
      break;
    case 2:
      hole.Value2 = ColourOf(k + 1);
      hole.Limit2 = 8;
      break;
    // One locked hole per colour: region 3's, whose key region 4's hole holds.
    case 3:
      if (k < 10) {
        hole.HasLock = true;
      } else {
        hole.IceLimit = 4;
      }
      break;
    case 4:
      if (k < 10) {
        hole.LockKeyColorId = ColourOf(3);
      } else {
        hole.HoleMultiColorId = ColourOf(colour);
      }
      break;
    case 5:
      hole.BombLimit = kBombTaps;
      break;
    case 6:
      hole.IceLimit = 8;
      break;
    case 7:
      hole.HoleMultiColorId = ColourOf(colour);
      break;
    case 8:
      hole.Limit = 16;
      hole.Value2 = ColourOf(k + 2);
      hole.Limit2 = 4;
      break;
    case 9:
      hole.BombLimit = kBombTaps + 1;
      hole.Limit = 12;
      break;
  }
  return hole;
}

void FillRegion(LevelDraft& draft, int k) {
  const int ox = k % kRegionsWide * kRegionWidth;
  const int oy = k / kRegionsWide * kRegionHeight;
  const int colour = ColourOf(k);
  const auto other = [k](int lx, int ly) { return ColourOf(k + lx + ly + 1); };
  draft.Hole(ox + kHoleX, oy + kHoleY, colour, HoleProperty(k));
  for (int ly = kHoleY - 1; ly <= kHoleY + 2; ++ly) {
    for (int lx = kHoleX - 1; lx <= kHoleX + 2; ++lx) {
      const bool in_hole = lx >= kHoleX && lx < kHoleX + 2 && ly >= kHoleY && ly < kHoleY + 2;
      if (!in_hole) {
        draft.Men(ox + lx, oy + ly, colour);
      }
    }
  }
  // The bottom rows: hidden men, wood, the entrance's free front and the entrance, men under ice and a man
  // bomb.
  draft.Men(ox + 1, oy, other(1, 0), true);
  draft.Wood(ox + 2, oy);
  draft.Entrance(ox + 4, oy, MapDirection::Left,
                 {{colour, colour, colour, colour}, {4, 4, 4, 4}, {2, 2, 2, 2}});
  draft.Men(ox + 1, oy + 1, other(1, 1)).Buf(MapBufType::Ice, 4, {{ox + 1, oy + 1}});
  draft.Men(ox + 2, oy + 1, other(2, 1)).Buf(MapBufType::ManBomb, kBombTaps, {{ox + 2, oy + 1}});
  draft.Men(ox + 3, oy + 1, other(3, 1));
  draft.Men(ox + 4, oy + 1, other(4, 1), true);
  // The right column: a wood man block, multi-men, a barrier over the men above it, more men.
  MapElementProperty wood_man;
  wood_man.Value = other(5, 0);
  wood_man.InverseWood = true;
  draft.Men(ox + 5, oy, wood_man);
  MapElementProperty multi_man;
  multi_man.Value = colour;
  multi_man.MultiGroup = k + 1;
  multi_man.MultiColor = ColourOf(k + 2);
  draft.Men(ox + 5, oy + 1, multi_man).Men(ox + 5, oy + 2, multi_man);
  draft.Barrier(ox + 5, oy + 3, k + 1, k % 2 == 0, {{ox + 5, oy + 4}});
  for (int ly = 4; ly < kRegionHeight - 1; ++ly) {
    draft.Men(ox + 5, oy + ly, other(5, ly));
  }
  for (int lx = 1; lx < kRegionWidth - 1; ++lx) {
    draft.Men(ox + lx, oy + kRegionHeight - 2, other(lx, kRegionHeight - 2), lx == 2);
  }
}

}  // namespace

LevelDraft EveryKindLevel::Draft() {
  LevelDraft draft(Side / 2, Side / 2);
  for (int k = 0; k < HoleCount; ++k) {
    FillRegion(draft, k);
  }
  std::vector<std::vector<GoalEditorElement>> lanes(kLanes);
  for (int lane = 0; lane < kLanes; ++lane) {
    for (int b = 0; b < kBoxesPerLane; ++b) {
      lanes[static_cast<std::size_t>(lane)].push_back({.Id = lane * kBoxesPerLane + b + 1,
                                                       .ColorId = ColourOf(lane + b),
                                                       .Count = b % 2 == 0 ? 8 : 4,
                                                       .IceCount = lane % 2 == 1 && b == 3 ? 2 : 0});
    }
  }
  // The fronts of the first two lanes, and the third boxes of the next two.
  draft.Lanes(std::move(lanes)).Links({{1, 9}, {19, 27}}).Seats(std::vector<int>(kSubStations, 32));
  return draft;
}

TileCoord EveryKindLevel::PlainHole() {
  return TileCoord(2 * kHoleX, 2 * kHoleY);
}

}  // namespace escape::test
