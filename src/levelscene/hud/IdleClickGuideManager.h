#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"
#include "puzzle/model/EscapeDataListener_PropAction.h"
#include "puzzle/services/EscapeContentInputService.h"

namespace escape {

class EscapeTileContent_NormalHole;

// The idle hint of the early levels: after IdleHintTime seconds without a useful tap, a hand over a hole that
// would take men, preferring a colour a front goal box still needs. Tutorials pause it. One per level.
class IdleClickGuideManager final : public EscapeContentInputService::IHoleClickListener,
                                    public EscapeDataListener_PropAction {
 public:
  static constexpr int kQueryLimit = 4;

  static IdleClickGuideManager* Instance() { return instance_.get(); }
  // Replaces the previous level's instance; seed drives the shuffles and the random pick.
  static IdleClickGuideManager& Create(int level, std::uint32_t seed);
  static void Destroy();
  ~IdleClickGuideManager() override;
  IdleClickGuideManager(const IdleClickGuideManager&) = delete;
  IdleClickGuideManager& operator=(const IdleClickGuideManager&) = delete;

  void TryScheduleHint();
  void CancelAll();
  void Forbidden();
  void UnForbidden();
  // Nothing unless the level runs and a hole would take men.
  bool FindClickEnableHole(int& hole_id);

  bool IsFunctionOpen() const { return _isFunctionOpen; }
  bool IsForbidden() const { return _isForbidden; }
  bool IsShowing() const { return _isShowing; }
  bool IsPending() const { return _task.IsRunning(); }

  void OnHoleClickResult(const std::vector<ManGroup>& rs) override;
  void OnPropPrepared(PropType prop) override;
  void OnPropManualCancelPrepare(PropType prop) override;
  void OnPropUsed(PropType prop) override;

 private:
  IdleClickGuideManager(int level, std::uint32_t seed);
  void Init(int level);
  void Unregister();
  platform::Task DelayTask();
  void RealShowHint();

  bool _isFunctionOpen = false;
  bool _isForbidden = false;
  bool _isShowing = false;
  platform::TaskHandle _task;
  std::vector<const EscapeTileContent_NormalHole*> _validHoleList;
  std::mt19937 random_;
  inline static std::unique_ptr<IdleClickGuideManager> instance_;
};

}  // namespace escape
