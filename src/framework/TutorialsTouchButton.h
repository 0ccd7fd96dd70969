#pragma once

#include "framework/EventBase.h"

namespace escape {

// Posted by every accepted button tap, enabled or not; tutorials listen for it.
class TutorialsTouchButton final : public EventBase<> {};

}  // namespace escape
