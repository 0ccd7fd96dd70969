#pragma once

#include "puzzle/search/EscapeManSearchAlg_Rainbow.h"
#include "puzzle/services/EscapePropPreparation.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The prop that makes a tapped hole take the men of every colour in the ring around it, straight to goal
// boxes, and weakens the buffs lying on that ring.
class EscapePropService_Rainbow final : public EscapeSubServiceBase {
 public:
  bool Prepare(bool manual_cancel_enable) {
    return preparation_.Prepare(Parent().Data(), manual_cancel_enable);
  }
  void CancelPrepare(bool is_manual) { preparation_.CancelPrepare(Parent().Data(), is_manual); }
  // False for an empty ring result, which changes nothing.
  bool Perform(int action_id, int hole_id, const EscapeManSearchAlg_Rainbow::RainbowEscapeInfo& info);

 private:
  EscapePropPreparation preparation_{PropType::Rainbow};
};

}  // namespace escape
