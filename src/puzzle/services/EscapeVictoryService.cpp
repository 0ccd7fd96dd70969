#include "puzzle/services/EscapeVictoryService.h"

namespace escape {

bool EscapeVictoryService::TryVictory() {
  EscapeDataManager& data = Parent().Data();
  if (data.GameStateData().IsAlreadyFailOrSuccess() || data.GoalData().ExistsItemsCount() > 0) {
    return false;
  }
  data.GameStateData().ChangeState_Succ();
  // The facade releases every rule service before it returns: only these copies are used afterwards.
  IEscapeGameController* const controller = Parent().Seam().Controller;
  IEscapePlayerProgress* const player = Parent().Seam().Player;
  const LevelSuccInfo info{player->Level(), static_cast<int>(data.LoadedLevelConfig().LevelDifficulty)};
  controller->PerformSuccess(info);
  player->WinLevel(info.Level);
  return true;
}

}  // namespace escape
