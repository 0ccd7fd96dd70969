/*
 * Both default answers are no, and the colour output is set to 0 regardless.
 */
#include "puzzle/model/EscapeTileContentBase.h"

namespace escape {

bool EscapeTileContentBase::IsCollectableToGoal(int& goal_color) const {
  goal_color = 0;
  return false;
}

bool EscapeTileContentBase::IsCollectableToStation(int& station_color) const {
  station_color = 0;
  return false;
}

}  // namespace escape
