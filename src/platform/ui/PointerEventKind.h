#pragma once

namespace platform {

enum class PointerEventKind { Down, Up, Cancel };

}  // namespace platform
