#pragma once

#include "framework/EventBase.h"

namespace escape {

// The unlimited-energy period was found over.
class EnergyUnlimitedTimeEndEvent : public EventBase<> {};

}  // namespace escape
