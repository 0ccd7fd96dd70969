#pragma once

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The win when no goal box is left: the level turns Success, the facade takes the win, and the player's level
// rises by one.
class EscapeVictoryService final : public EscapeSubServiceBase {
 public:
  // True when this call won the level. The facade releases the rule services inside it.
  bool TryVictory();
};

}  // namespace escape
