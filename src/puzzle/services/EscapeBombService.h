#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"
#include "puzzle/model/EscapeDataListener_Hole.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Bomb holes count the productive plain taps of the level; a bomb hole whose count reaches its limit while
// men of its colour are still to come fails the level. Also keeps the bomb holes' hourglass views current.
class EscapeBombService final : public EscapeSubServiceBase,
                                public EscapeService::IHasMapContentProcessService,
                                public EscapeDataListener_Hole {
 public:
  void Init(EscapeService& parent) override;
  // Also stops a wait for the fail screen still running.
  void Release() override;
  bool HasMapContentProcessRunning() const override { return !processes_.empty(); }

  // True when this call failed the level.
  bool TryFailGame_BombFire();
  // A man of that colour standing on the board or popping out, or one still queued in an entrance.
  bool CheckHasManWithColorOnMap(int color_id) const;
  // Queues every bomb hole for the next view update; a tap without a prop also counts one step on every hole.
  void AddBombHolesUpdate(std::optional<PropType> prop_type);
  void PostBombUpdate();
  // After a revive: every bomb hole's view, in revive mode. A hole that fired is taken past its limit, so
  // that it cannot fire again before the next plain tap.
  void PostBombUpdateOnRevive();

  void OnHoleClicked(int hole_id, std::optional<PropType> prop_type) override;

 private:
  // Destroyed by its limit, or about to be: the men running in fill what is left of it.
  bool IsUsedUp(const EscapeTileContent_NormalHole& hole) const;
  void StartBombHoleProcess(const std::vector<int>& hole_ids, bool revive_mode);
  void OnBombUpdateProcessEnd(int process_key);
  platform::Task Fail_WaitMapContentProcessEnd(GameFailType fail_type);

  // Bomb hole ids in board order, each once.
  std::vector<int> bomb_holes_;
  std::map<int, std::shared_ptr<IEscapeOneShotProcess>> processes_;
  int next_process_key_ = 1;
  std::vector<int> fired_hole_ids_;
  platform::TaskHandle wait_task_;
};

}  // namespace escape
