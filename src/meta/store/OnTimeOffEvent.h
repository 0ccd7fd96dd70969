#pragma once

#include "framework/EventBase.h"

namespace escape {

// A time-limited offer ran out; the store page rebuilds its rows.
class OnTimeOffEvent : public EventBase<> {};

}  // namespace escape
