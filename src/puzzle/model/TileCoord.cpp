/*
 * Builds the text form of a coordinate, such as (3,-1), which stream output reuses.
 */
#include "puzzle/model/TileCoord.h"

namespace escape {

std::string TileCoord::ToString() const {
  return "(" + std::to_string(x_) + "," + std::to_string(y_) + ")";
}

std::ostream& operator<<(std::ostream& stream, const TileCoord& coord) {
  return stream << coord.ToString();
}

}  // namespace escape
