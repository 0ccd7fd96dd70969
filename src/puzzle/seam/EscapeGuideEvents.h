#pragma once

#include "framework/EventBase.h"

namespace escape {

// Events of the level's tutorials, posted by the tap entry on the event bus.
class IUFOGuideFinishEvent : public EventBase<> {};
// The tapped hole's content id.
class IPropGuideEvent : public EventBase<int> {};
class IGuideHole : public EventBase<int> {};

}  // namespace escape
