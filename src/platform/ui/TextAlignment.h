/*
 * Names nine placements, row by row from the top.
 */
#pragma once

namespace platform {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

}  // namespace platform
