#pragma once

#include <vector>

#include "puzzle/document/EscapeLevelDocuments.h"
#include "puzzle/model/PuzzleTypes.h"
#include "puzzle/model/TileCoord.h"

namespace escape::test {

// Level documents written cell by cell (a cell is 2 x 2 tiles; cell (cx, cy) starts at tile (2cx, 2cy)).
class LevelDraft {
 public:
  LevelDraft(int cells_wide, int cells_high);

  // A 4 x 4 hole whose lower-left cell is (cx, cy).
  LevelDraft& Hole(int cx, int cy, int color, MapElementProperty property = {});
  LevelDraft& Men(int cx, int cy, int color, bool hidden = false);
  // Men of any kind ("a" and the rest of property: multi-men, wood men...).
  LevelDraft& Men(int cx, int cy, const MapElementProperty& property);
  LevelDraft& Wood(int cx, int cy);
  // A barrier block of that group guarding the men of the given cells; up or down at the start.
  LevelDraft& Barrier(int cx, int cy, int group, bool up,
                      const std::vector<std::pair<int, int>>& guarded_cells);
  // A buff of that kind and value over the given cells.
  LevelDraft& Buf(MapBufType type, int value, const std::vector<std::pair<int, int>>& cells);
  // A 2 x 2 entrance releasing its rounds onto the cell next to it on that side; numbered in calling order.
  LevelDraft& Entrance(int cx, int cy, MapDirection direction, std::vector<std::vector<int>> rounds);
  LevelDraft& Lanes(std::vector<std::vector<GoalEditorElement>> lanes);
  // Groups of box ids that turn out together.
  LevelDraft& Links(std::vector<std::vector<int>> links);
  LevelDraft& Seats(std::vector<int> seats);

  const EscapeLevelDocuments& Documents() const { return documents_; }

 private:
  void FillCell(int cx, int cy, MapElementType type, const MapElementProperty& property);

  EscapeLevelDocuments documents_;
};

// The four tiles of cell (cx, cy).
std::vector<TileCoord> CellCovers(int cx, int cy);

}  // namespace escape::test
