#pragma once

namespace platform {

// Move only changes where the pointer is: no handler receives it.
enum class PointerEventKind { Down, Up, Cancel, Move };

}  // namespace platform
