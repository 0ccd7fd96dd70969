#pragma once

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "levelscene/processes/SequenceOneShotProcess.h"

namespace escape {

// A key carried by a hole opens the lock of another: the lock readies, the key flies into it, it opens.
class KeyLockHoleProcess final : public SequenceOneShotProcess {
 public:
  KeyLockHoleProcess(const EscapeCarrierSceneParts& scene, int key_hole_id, int lock_hole_id)
      : scene_(scene), key_hole_id_(key_hole_id), lock_hole_id_(lock_hole_id) {}

 protected:
  std::shared_ptr<platform::Sequence> Build() override;

 private:
  EscapeCarrierSceneParts scene_;
  int key_hole_id_;
  int lock_hole_id_;
};

}  // namespace escape
