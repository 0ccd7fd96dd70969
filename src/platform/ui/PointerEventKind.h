#pragma once

namespace platform {

// Move only matters while the pointer is held: it drives drags.
enum class PointerEventKind { Down, Move, Up, Cancel };

}  // namespace platform
