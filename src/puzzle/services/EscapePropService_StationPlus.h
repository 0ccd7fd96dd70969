#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The prop that adds a sub-station of 32 seats.
// Holds its place in the container's order; its rules are not written yet.
class EscapePropService_StationPlus final : public EscapeSubServiceBase {};

}  // namespace escape
