#pragma once

#include "framework/EventBase.h"

namespace escape {

// A row of the developer tool table was chosen; its position.
class GM_OnSelected : public EventBase<int> {
 public:
  int Index() const { return Field1(); }
};

// The label overrides changed.
class GM_UserLabelChangeEvent : public EventBase<> {};

// Asks the tool dialog to reload the game when it closes; nothing posts it yet.
class GM_ReloadGameEvent : public EventBase<> {};

}  // namespace escape
