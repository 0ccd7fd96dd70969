#pragma once

#include <map>
#include <memory>
#include <optional>

#include "puzzle/model/EscapeDataListener_Hole.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Lock holes and the key holes that open them: the first man to finish entering a key hole opens the locked
// hole of the key's colour. The model opens at once; the key's flight to the lock only shows it.
class EscapeHoleLockService final : public EscapeSubServiceBase,
                                    public EscapeService::IHasMapContentProcessService,
                                    public EscapeDataListener_Hole {
 public:
  void Init(EscapeService& parent) override;
  void Release() override;
  bool HasMapContentProcessRunning() const override { return !processes_.empty(); }

  // True while the hole of that id is a lock hole not yet opened; false for any other id.
  bool IsLocked(int content_id) const;
  void TryUnlockByManEnterHole(int hole_id);
  // Opens the lock hole with the key hole's key, when the key is still there and the hole still locked.
  void PostKeyUnlock(int key_hole_id, int lock_hole_id);

  void OnHoleCollectManAnimEnd(int man_id, int hole_id, int action_id, IEscapeTileContentData& man) override;

 private:
  void OnKeyUnlockProcessEnd(int process_key);

  std::map<int, int> lock_color_id_hole_id_dict_;
  std::map<int, int> key_hole_id_key_color_id_dict_;
  std::map<int, std::shared_ptr<IEscapeOneShotProcess>> processes_;
  int next_process_key_ = 1;
};

}  // namespace escape
