/*
 * Runs the two-step tutorials of levels 1 and 2 from a fixed script for each. Init makes both
 * managers and calls Start on each; the one whose script matches the level locks the board, pauses
 * the idle hint and shows the first step after a short delay. Each IGuideHole event then moves it
 * on: the first leads to the second step, the next one stops the tutorial and stores it as done.
 * Locks are taken and released under the script's own reason string, so the same reason must be
 * used throughout.
 */
#include "levelscene/hud/LevelGuideManager.h"

#include <array>

#include "levelscene/hud/BoardClickLocks.h"
#include "levelscene/hud/EscapeGameUI.h"
#include "levelscene/hud/GuideOverlay.h"
#include "levelscene/hud/HudPlacement.h"
#include "levelscene/hud/IdleClickGuideManager.h"
#include "platform/core/Log.h"
#include "platform/core/WeakHandle.h"
#include "platform/task/TaskAwaitables.h"
#include "playerdata/DB.h"
#include "playerdata/GameProcess.h"

namespace escape {
namespace {

std::array<std::unique_ptr<LevelGuideManager>, 2>& Instances() {
  static std::array<std::unique_ptr<LevelGuideManager>, 2> instances;
  return instances;
}

// Any level but 2 maps to slot 0, which is why Instance checks for 1 or 2 before it calls this.
std::size_t SlotOf(int level) {
  return level == 2 ? 1 : 0;
}

void PauseIdleHint(bool pause) {
  if (IdleClickGuideManager* idle = IdleClickGuideManager::Instance()) {
    if (pause) {
      idle->Forbidden();
    } else {
      idle->UnForbidden();
    }
  }
}

}  // namespace

const LevelGuideManager::Script& Lv1GuideManager::GuideScript() {
  // Static because the manager keeps a reference to the script. Each step lists the cell to
  // unlock, the cell for the hand and the panel: step one here frees (1, 1) while the hand points
  // at the content of (0, 0).
  static const Script script{1,
                             "lv1guide",
                             &GuideOverlay::Create<GuideLevel1UI>,
                             {{1, 1}, {0, 0}, GuideLevel1UI::kDesc0Root},
                             {{5, 2}, {6, 0}, GuideLevel1UI::kDesc1Root}};
  return script;
}

const LevelGuideManager::Script& Lv2GuideManager::GuideScript() {
  static const Script script{2,
                             "lv2guide",
                             &GuideOverlay::Create<GuideLevel2UI>,
                             {{1, 0}, {1, 0}, ""},
                             {{0, 8}, {0, 8}, GuideLevel2UI::kDesc0Root}};
  return script;
}

LevelGuideManager* LevelGuideManager::Instance(int level) {
  return level == 1 || level == 2 ? Instances()[SlotOf(level)].get() : nullptr;
}

void LevelGuideManager::Init(const FinalLoadedLevelConfig& config) {
  std::array<std::unique_ptr<LevelGuideManager>, 2>& slots = Instances();
  if (slots[0] == nullptr) {
    slots[0].reset(new Lv1GuideManager());
  }
  if (slots[1] == nullptr) {
    slots[1].reset(new Lv2GuideManager());
  }
  for (std::unique_ptr<LevelGuideManager>& slot : slots) {
    slot->Start(config.Level);
  }
}

void LevelGuideManager::Release() {
  for (std::unique_ptr<LevelGuideManager>& slot : Instances()) {
    slot.reset();
  }
}

bool LevelGuideManager::IsGuideRunning(int level) {
  const LevelGuideManager* manager = Instance(level);
  return manager != nullptr && manager->_guideRunning;
}

LevelGuideManager::LevelGuideManager(const Script& script) : script_(script) {}

LevelGuideManager::~LevelGuideManager() {
  _subscriber.Dispose();
}

bool LevelGuideManager::IsDone() const {
  return script_.Level == 1 ? DB::GameProcess().NewGuideEnd() : DB::GameProcess().NewGuideEnd_level2();
}

void LevelGuideManager::SetDone() {
  if (script_.Level == 1) {
    DB::GameProcess().SetNewGuideEnd(true);
  } else {
    DB::GameProcess().SetNewGuideEnd_level2(true);
  }
}

// Init calls this on both managers. The one whose level does not match just records the level, and
// OnGuideHole then ignores events for it.
void LevelGuideManager::Start(int level) {
  if (IsDone()) {
    return;
  }
  // Expires the token of a first step still waiting from an earlier start, so it cannot show over
  // this one.
  step_token_.reset();
  _curLevel = level;
  _curStep = 0;
  if (level != script_.Level) {
    return;
  }
  PauseIdleHint(true);
  BoardClickLocks::LockAll(script_.Reason);
  _guideRunning = true;
  _ui = script_.CreateUi();
  if (EscapeGameUI* hud = EscapeGameUI::Instance()) {
    step_token_ = std::make_shared<bool>(true);
    // The HUD runs the task, so it may outlast this manager; the weak token tells it so.
    hud->StartTask(ShowFirstStepLater(this, step_token_));
  }
  _curStep = 1;
  _subscriber.Dispose();
  _subscriber.AddListen<IGuideHole>([this](const IGuideHole& event) { OnGuideHole(event); });
}

platform::Task LevelGuideManager::ShowFirstStepLater(LevelGuideManager* self, std::weak_ptr<bool> token) {
  co_await platform::WaitSeconds(kFirstStepDelay);
  // The token has to be tested first: self may be destroyed by now, and the short circuit keeps it
  // from being touched.
  if (token.expired() || self->_ui == nullptr || !self->_ui->IsAlive() || !self->_guideRunning) {
    co_return;
  }
  self->FreeAndShow(self->script_.First);
}

void LevelGuideManager::FreeAndShow(const Step& step) {
  if (!BoardClickLocks::UnlockAt(step.Unlock, script_.Reason)) {
    // A board without the guided cell would otherwise stay locked for good.
    platform::Log::Error("level ", script_.Level, " tutorial: nothing to guide to at ",
                         step.Unlock.ToString(), "; the tutorial stops");
    Stop();
    return;
  }
  ShowStep(step);
}

// Does not mark the tutorial as done, so one that stops for a missing cell is tried again at the
// next start.
void LevelGuideManager::Stop() {
  BoardClickLocks::UnlockAll(script_.Reason);
  if (_ui != nullptr) {
    _ui->HideAll();
  }
  _guideRunning = false;
  PauseIdleHint(false);
}

void LevelGuideManager::ShowStep(const Step& step) {
  if (_ui == nullptr) {
    return;
  }
  _ui->HideAll();
  if (!step.Panel.empty()) {
    _ui->Show(step.Panel);
  }
  // The mask and the hand are looked up separately, so either can show without the other; with no
  // content at the cell, the panel stands alone.
  if (const std::optional<int> id = BoardClickLocks::ContentAt(step.Hand)) {
    if (const std::optional<HudPlacement::Cells> cells = HudPlacement::ContentCellsUIPos(*id)) {
      _ui->ShowMaskAround(cells->Positions, cells->HalfCell);
    }
    if (const std::optional<platform::Vector3> position = HudPlacement::ContentUIPos(*id)) {
      _ui->ShowAt(GuideOverlay::kHand, *position);
    }
  }
}

void LevelGuideManager::OnGuideHole(const IGuideHole& /*event*/) {
  if (_curLevel != script_.Level || !_guideRunning) {
    return;
  }
  if (_curStep == 1) {
    // Locking all again closes the hole freed by the first step, leaving the second step's hole as
    // the one freed for this reason.
    BoardClickLocks::LockAll(script_.Reason);
    _curStep = 2;
    FreeAndShow(script_.Second);
    return;
  }
  Stop();
  SetDone();
}

}  // namespace escape
