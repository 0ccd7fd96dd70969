#pragma once

namespace platform {

// What a label does with a text that its rectangle cannot hold at its font size: Overflow draws it past the
// edges; Shrink lowers the font size until it fits; Wrap breaks lines at spaces (and between CJK characters)
// and shrinks when the lines still do not fit; Ellipsis cuts each line too long and ends it with "…",
// shrinking only when there are too many lines.
enum class TextOverflow { Overflow, Shrink, Wrap, Ellipsis };

}  // namespace platform
