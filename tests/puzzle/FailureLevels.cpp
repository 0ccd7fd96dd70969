/*
 * Builds the small boards that the failure tests play. Each function fills a LevelDraft by chained
 * calls, first the cells, then the lanes of boxes and, on some boards, the seats. Cells are given
 * as column and row, with row 0 at the bottom. In a lane the front box comes first.
 */
#include "FailureLevels.h"

namespace escape::test {

LevelDraft DeadPoolLevel() {
  LevelDraft draft(4, 4);
  draft.Hole(0, 2, kRed).Hole(2, 2, kBlue).Men(0, 1, kRed).Men(0, 0, kRed).Men(1, 0, kRed).Men(2, 1, kBlue);
  // Three red blocks of four men make twelve: box 1 takes four, the seats four, and box 3 cannot
  // help because blue box 2 stands before it.
  draft.Lanes({{{1, kRed, 4, false, 0}}, {{2, kBlue, 4, false, 0}, {3, kRed, 8, false, 0}}}).Seats({4});
  return draft;
}

LevelDraft BlockedAfterOneTapLevel() {
  LevelDraft draft(4, 4);
  draft.Hole(0, 2, kRed).Men(0, 1, kRed).Men(1, 1, kBlue).Men(2, 1, kBlue).Wood(3, 1);
  draft.Wood(0, 0).Men(1, 0, kRed).Wood(2, 0).Wood(3, 0);
  draft.Lanes({{{1, kRed, 8, false, 0}}, {{2, kBlue, 8, false, 0}}});
  return draft;
}

LevelDraft BarrierLevel() {
  LevelDraft draft(4, 4);
  draft.Hole(0, 2, kRed).Barrier(0, 1, 1, true, {{0, 0}}).Wood(1, 1).Men(0, 0, kRed).Wood(1, 0);
  draft.Lanes({{{1, kRed, 4, false, 0}}});
  return draft;
}

LevelDraft BombHoleLevel() {
  MapElementProperty bomb;
  bomb.BombLimit = 1;
  LevelDraft draft(4, 4);
  draft.Hole(0, 2, kRed).Hole(2, 2, kBlue, bomb).Men(0, 1, kRed).Men(2, 1, kBlue);
  draft.Lanes({{{1, kRed, 4, false, 0}}, {{2, kBlue, 4, false, 0}}}).Seats({4, 4});
  return draft;
}

LevelDraft ManBombLevel() {
  LevelDraft draft(4, 4);
  draft.Hole(0, 2, kRed).Hole(2, 2, kBlue).Men(0, 1, kRed).Men(2, 1, kBlue).Men(3, 0, kGreen);
  // The count of one step is used up by the first tap.
  draft.Buf(MapBufType::ManBomb, 1, {{0, 1}});
  draft.Lanes({{{1, kRed, 4, false, 0}}, {{2, kBlue, 4, false, 0}}, {{3, kGreen, 4, false, 0}}});
  return draft;
}

LevelDraft EmptiedBoardLevel() {
  LevelDraft draft(4, 3);
  draft.Hole(0, 0, kRed).Hole(2, 0, kBlue).Men(0, 2, kRed).Men(2, 2, kBlue);
  draft.Lanes({{{1, kRed, 4}, {2, kBlue, 4, false, 1}}});
  return draft;
}

LevelDraft EmptiedBoardWithoutRoomLevel() {
  LevelDraft draft(2, 3);
  draft.Hole(0, 0, kRed).Men(0, 2, kRed);
  draft.Lanes({{{1, kYellow, 4}}});
  return draft;
}

}  // namespace escape::test
