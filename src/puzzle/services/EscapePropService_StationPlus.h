#pragma once

#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The prop that adds one empty sub-station of 32 seats, once per level. The block is added a frame after the
// request, under the input lock "stationplus", and only while the level is still in play.
class EscapePropService_StationPlus final : public EscapeSubServiceBase {
 public:
  void Release() override;

  // False once a block was added during this level, and while one is on its way.
  bool IsUseEnable() const;
  // True when the block is on its way.
  bool Perform();

 private:
  platform::Task WaitStateReadyPerform();

  // Set from Perform until the task has run: a second request in the same frame must not add a second block.
  bool is_perform_pending_ = false;
  platform::TaskHandle perform_task_;
};

}  // namespace escape
