#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The ice on goal boxes.
// Holds its place in the container's order; its rules are not written yet.
class EscapeBoxIceService final : public EscapeSubServiceBase {};

}  // namespace escape
