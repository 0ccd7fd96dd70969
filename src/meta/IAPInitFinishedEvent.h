#pragma once

#include "framework/EventBase.h"

namespace escape {

// The store has initialised: store-priced offers can be taken and their price texts are final.
class IAPInitFinishedEvent : public EventBase<> {};

}  // namespace escape
