#pragma once

#include "framework/EventBase.h"
#include "playerdata/PropType.h"

namespace escape {

// A prop button was tapped while a prop tutorial runs.
class IPropClickEvent : public EventBase<PropType> {};

}  // namespace escape
