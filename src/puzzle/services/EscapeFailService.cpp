#include "puzzle/services/EscapeFailService.h"

#include "puzzle/services/EscapeBombService.h"
#include "puzzle/services/EscapeHoleService.h"

namespace escape {

namespace {

constexpr int kCheckQueryLimit = 4;

}  // namespace

bool EscapeFailService::TryFailGame_AfterClickProcessed() {
  if (!IsInitialised() || Parent().Data().GameStateData().IsAlreadyFailOrSuccess()) {
    return false;
  }
  return Parent().Bomb().TryFailGame_BombFire();
}

bool EscapeFailService::CheckAllHoleIsDead() {
  return !AnyHoleAnswers(EscapeManSearchAlg::QueryExtraOption::None);
}

bool EscapeFailService::CheckIsCollectEnableByIgnoreUpDownBarrier() {
  return AnyHoleAnswers(EscapeManSearchAlg::QueryExtraOption::IgnoreBarrier);
}

bool EscapeFailService::AnyHoleAnswers(EscapeManSearchAlg::QueryExtraOption option) {
  for (const IEscapeTileContentData* hole :
       Parent().Data().MapData().GetContentsByType(MapElementType::NormalHole)) {
    if (!Parent().Hole().QueryEscape(hole->GetContentId(), kCheckQueryLimit, false, option).empty()) {
      return true;
    }
  }
  return false;
}

}  // namespace escape
