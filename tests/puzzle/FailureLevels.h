#pragma once

#include "LevelDraft.h"
#include "TestColours.h"

namespace escape::test {

// Boards that fail in one way each. Cells are 2 x 2 tiles, a hole is 2 x 2 cells.

// Twelve red men for a red hole; the only red box in front takes four and the station four, so four are lost.
// A blue hole with its men and a second red box behind a blue one give a revive room and a move.
LevelDraft DeadPoolLevel();
// A red hole with one red block beside it; behind a blue wall that no hole takes stand more red men:
//   H H . .
//   H H . .
//   r b b #
//   # r # #
LevelDraft BlockedAfterOneTapLevel();
// Red men shut in behind a barrier, up at the start.
LevelDraft BarrierLevel();
// A blue bomb hole of one step; a red tap spends it while blue men remain.
LevelDraft BombHoleLevel();
// A red man bomb of one step over red men; the blue tap counts it down. Green men stand apart.
LevelDraft ManBombLevel();
// A red and a blue hole under a block of each colour; one lane: a red box, then a blue box under one point
// of ice that only a man walking into a hole melts. Blue first, then red, empties the board with the blue
// men seated and their box still iced: the level fails as blocked.
LevelDraft EmptiedBoardLevel();
// A red hole under a red block; the only box wants yellow. The red men end up seated, the board empty, and
// no revive can put them anywhere.
LevelDraft EmptiedBoardWithoutRoomLevel();

}  // namespace escape::test
