#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The prop that empties the ring around a hole.
// Holds its place in the container's order; its rules are not written yet.
class EscapePropService_Rainbow final : public EscapeSubServiceBase {};

}  // namespace escape
