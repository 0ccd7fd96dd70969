#pragma once

#include "platform/core/Component.h"

namespace escape {

// Marks a button of the ad box; it has no behaviour of its own.
class GMBoxButton final : public platform::Component {};

}  // namespace escape
