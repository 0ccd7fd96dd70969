#pragma once

namespace platform {

// Move changes where the pointer is; while the pointer is held it drives drags.
enum class PointerEventKind { Down, Move, Up, Cancel };

}  // namespace platform
