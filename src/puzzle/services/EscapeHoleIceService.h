#pragma once

#include <map>
#include <memory>
#include <optional>

#include "puzzle/model/EscapeDataListener_Hole.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The ice on frozen holes melts by one for every man that finishes entering any hole; a frozen hole takes no
// tap and no man until its ice is gone. The count lives in the model, the hole views only show it.
class EscapeHoleIceService final : public EscapeSubServiceBase,
                                   public EscapeService::IHasMapContentProcessService,
                                   public EscapeDataListener_Hole {
 public:
  void Init(EscapeService& parent) override;
  void Release() override;
  bool HasMapContentProcessRunning() const override { return !processes_.empty(); }

  void ProcessIceUpdate();

  void OnHoleCollectManAnimEnd(int man_id, int hole_id, int action_id, IEscapeTileContentData& man) override;

 private:
  void OnIceUpdateProcessEnd(int process_key);

  std::map<int, std::shared_ptr<IEscapeOneShotProcess>> processes_;
  int next_process_key_ = 1;
};

}  // namespace escape
