/*
 * Waits for a stretch without a useful tap, then asks the HUD to put a hand over a hole that can
 * be tapped. TryScheduleHint drops any earlier wait or hand and starts DelayTask on the level's
 * world; when the wait ends, RealShowHint picks a hole through FindClickEnableHole. Hole taps and
 * prop events restart or cancel that cycle, while Forbidden and UnForbidden pause and resume it.
 * Construction registers with the level's service and model, so both must exist by then for the
 * events to arrive.
 */
#include "levelscene/hud/IdleClickGuideManager.h"

#include <algorithm>
#include <set>

#include "framework/ConstGroups.h"
#include "levelscene/EscapeGameController.h"
#include "levelscene/hud/EscapeGameUI.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/task/TaskAwaitables.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeGoalData.h"
#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/services/EscapeHoleService.h"
#include "puzzle/services/EscapeService.h"

namespace escape {
namespace {

EscapeService* Service() {
  const EscapeGameController* controller = EscapeGameController::Instance();
  return controller != nullptr ? controller->Service() : nullptr;
}

}  // namespace

// The new instance is built and registered before reset destroys the old one, whose destructor
// removes its own registrations and leaves the new ones in place.
IdleClickGuideManager& IdleClickGuideManager::Create(int level, std::uint32_t seed) {
  instance_.reset(new IdleClickGuideManager(level, seed));
  return *instance_;
}

void IdleClickGuideManager::Destroy() {
  instance_.reset();
}

IdleClickGuideManager::IdleClickGuideManager(int level, std::uint32_t seed) : random_(seed) {
  Init(level);
}

// The wait must stop first: DelayTask uses this object again once the wait ends.
IdleClickGuideManager::~IdleClickGuideManager() {
  _task.Stop();
  Unregister();
}

void IdleClickGuideManager::Init(int level) {
  if (EscapeService* service = Service()) {
    service->Input().HoleClickListeners().Add(this);
  }
  if (EscapeDataManager* data = EscapeDataManager::Instance()) {
    data->Listener().PropActionListeners.Add(this);
  }
  _isForbidden = false;
  _isShowing = false;
  // The limit is inclusive: a level equal to IdleHintMaxLevel still gets the hint, the next one
  // does not.
  _isFunctionOpen = EscapeMan_idlehint_const::IdleHintMaxLevel >= level;
  _validHoleList.clear();
  const EscapeDataManager* data = EscapeDataManager::Instance();
  if (_isFunctionOpen && data != nullptr) {
    for (const IEscapeTileContentData* content :
         data->MapData().GetContentsByType(MapElementType::NormalHole)) {
      if (const auto* hole = dynamic_cast<const EscapeTileContent_NormalHole*>(content)) {
        _validHoleList.push_back(hole);
      }
    }
  }
}

void IdleClickGuideManager::Unregister() {
  if (EscapeService* service = Service()) {
    service->Input().HoleClickListeners().Remove(this);
  }
  if (EscapeDataManager* data = EscapeDataManager::Instance()) {
    data->Listener().PropActionListeners.Remove(this);
  }
}

// Each call starts the full wait again from zero, so at most one is pending. While paused, or
// above the last hint level, it still hides the hand but starts nothing.
void IdleClickGuideManager::TryScheduleHint() {
  CancelAll();
  const EscapeGameController* controller = EscapeGameController::Instance();
  EscapeWorldZoneMono* world = controller != nullptr ? controller->World() : nullptr;
  if (_isFunctionOpen && !_isForbidden && world != nullptr) {
    _task = world->StartTask(DelayTask());
  }
}

void IdleClickGuideManager::CancelAll() {
  _task.Stop();
  _task = {};
  if (EscapeGameUI* hud = EscapeGameUI::Instance()) {
    hud->ShowIdleClickHint(-1);
    _isShowing = false;
  }
}

// The pause is a flag, not a count: one UnForbidden ends it however many Forbidden calls came
// before.
void IdleClickGuideManager::Forbidden() {
  if (_isFunctionOpen) {
    CancelAll();
    _isForbidden = true;
  }
}

void IdleClickGuideManager::UnForbidden() {
  if (_isFunctionOpen) {
    _isForbidden = false;
    TryScheduleHint();
  }
}

platform::Task IdleClickGuideManager::DelayTask() {
  co_await platform::WaitSeconds(EscapeMan_idlehint_const::IdleHintTime);
  if (!_isForbidden) {
    RealShowHint();
  }
}

void IdleClickGuideManager::RealShowHint() {
  int hole_id = -1;
  if (!_validHoleList.empty() && FindClickEnableHole(hole_id)) {
    // Only a hand actually shown counts: the view may be gone or refuse taps.
    if (EscapeGameUI* hud = EscapeGameUI::Instance(); hud != nullptr && hud->ShowIdleClickHint(hole_id)) {
      _isShowing = true;
    }
  }
}

bool IdleClickGuideManager::FindClickEnableHole(int& hole_id) {
  hole_id = -1;
  EscapeDataManager* data = EscapeDataManager::Instance();
  EscapeService* service = Service();
  if (data == nullptr || service == nullptr || service->IsReleased() ||
      data->GameStateData().State() != EscapeGameState::Running || _validHoleList.empty()) {
    return false;
  }
  // The shuffle makes the colour search below random too, since it takes the first match in list
  // order.
  std::shuffle(_validHoleList.begin(), _validHoleList.end(), random_);
  std::vector<const EscapeTileContent_NormalHole*> candidates;
  for (const EscapeTileContent_NormalHole* hole : _validHoleList) {
    if (!service->Hole()
             .QueryEscape(hole->GetContentId(), kQueryLimit, false,
                          EscapeManSearchAlg::QueryExtraOption::None)
             .empty()) {
      candidates.push_back(hole);
    }
  }
  if (candidates.empty()) {
    return false;
  }
  for (const int line : {0, 1}) {
    const std::set<int> colors = data->GoalData().GetTargetLineValidColors(line);
    for (const EscapeTileContent_NormalHole* hole : candidates) {
      if (colors.contains(hole->ColorId())) {
        hole_id = hole->GetContentId();
        return true;
      }
    }
  }
  // The distribution includes both ends, hence size minus 1; the empty case has returned above, so
  // this cannot wrap around.
  std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
  hole_id = candidates[pick(random_)]->GetContentId();
  return true;
}

// A tap with an empty result leaves the running wait or the shown hand as it is.
void IdleClickGuideManager::OnHoleClickResult(const std::vector<ManGroup>& rs) {
  if (!rs.empty()) {
    TryScheduleHint();
  }
}

void IdleClickGuideManager::OnPropPrepared(PropType /*prop*/) {
  CancelAll();
}

void IdleClickGuideManager::OnPropManualCancelPrepare(PropType /*prop*/) {
  TryScheduleHint();
}

void IdleClickGuideManager::OnPropUsed(PropType /*prop*/) {
  TryScheduleHint();
}

}  // namespace escape
