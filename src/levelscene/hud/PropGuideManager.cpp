/*
 * Leads the player through the first use of one prop. Init locks the board, pauses the idle hint
 * and points at the prop's button; the tap comes back from ItemPropUI as an IPropClickEvent.
 * OnPropClick then frees the cells to tap for UFO and Rainbow and points between them, or ends at
 * once for StationPlus. The finishing event of the prop in question leads to GuideEnd, which
 * undoes the locks and the pause.
 */
#include "levelscene/hud/PropGuideManager.h"

#include <optional>
#include <string>

#include "levelscene/hud/BoardClickLocks.h"
#include "levelscene/hud/EscapeGameUI.h"
#include "levelscene/hud/GuideOverlay.h"
#include "levelscene/hud/HudPlacement.h"
#include "levelscene/hud/IPropClickEvent.h"
#include "levelscene/hud/IdleClickGuideManager.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

std::string PanelOf(PropType prop) {
  return "Desc" + std::string(PropTypeName(prop));
}

std::optional<platform::Vector3> CellUIPos(TileCoord cell) {
  const std::optional<int> id = BoardClickLocks::ContentAt(cell);
  return id ? HudPlacement::ContentUIPos(*id) : std::nullopt;
}

// Averages the two positions on each axis: (2, 4, 0) and (6, 8, 0) give (4, 6, 0). Nothing is
// returned unless both cells have a position.
std::optional<platform::Vector3> Midpoint(TileCoord a, TileCoord b) {
  const std::optional<platform::Vector3> pa = CellUIPos(a);
  const std::optional<platform::Vector3> pb = CellUIPos(b);
  if (!pa || !pb) {
    return std::nullopt;
  }
  return platform::Vector3{(pa->x + pb->x) / 2, (pa->y + pb->y) / 2, (pa->z + pb->z) / 2};
}

}  // namespace

PropGuideManager& PropGuideManager::Create() {
  if (instance_ == nullptr) {
    instance_.reset(new PropGuideManager());
  }
  return *instance_;
}

void PropGuideManager::Destroy() {
  instance_.reset();
}

PropGuideManager::~PropGuideManager() {
  _subscriber.Dispose();
}

void PropGuideManager::Init(PropType prop) {
  _curPropType = prop;
  // The instance is reused, so subscriptions from an earlier Init must go first or each event
  // would be handled twice.
  _subscriber.Dispose();
  _subscriber.AddListen<IPropClickEvent>([this](const IPropClickEvent& event) { OnPropClick(event); });
  _subscriber.AddListen<IPropGuideEvent>([this](const IPropGuideEvent& event) { OnPropGuide(event); });
  _subscriber.AddListen<IUFOGuideFinishEvent>(
      [this](const IUFOGuideFinishEvent& event) { OnUfoGuideFinish(event); });
  _step = 0;
  _ui = GuideOverlay::Create<PropGuideUI>();
  _isGuiding = true;
  if (IdleClickGuideManager* idle = IdleClickGuideManager::Instance()) {
    idle->Forbidden();
  }
  BoardClickLocks::LockAll(kReason);
  _step = 1;
  if (_ui != nullptr) {
    _ui->HideAll();
    _ui->Show(PanelOf(prop));
    if (const EscapeGameUI* hud = EscapeGameUI::Instance()) {
      _ui->ShowAt(PropGuideUI::kPropMask, hud->GetPropBtnPos(prop));
      _ui->ShowAt(GuideOverlay::kHand, hud->GetPropBtnPos(prop));
    }
  }
}

// On false, GuideEnd has already run: the board is unlocked and the overlay destroyed, so the
// caller must return at once.
bool PropGuideManager::FreeGuided(const std::array<TileCoord, 2>& cells) {
  for (const TileCoord cell : cells) {
    if (!BoardClickLocks::UnlockAt(cell, kReason)) {
      // A board without the guided cell would otherwise stay locked for good.
      platform::Log::Error("prop tutorial: nothing to guide to at ", cell.ToString(), "; the tutorial stops");
      GuideEnd();
      return false;
    }
  }
  return true;
}

void PropGuideManager::OnPropClick(const IPropClickEvent& event) {
  // Step 1 is accepted once: the step moves to 2 below, so further taps on the button do not set
  // the board up again.
  if (!_isGuiding || event.Field1() != _curPropType || _step != 1) {
    return;
  }
  switch (_curPropType) {
    case PropType::UFO: {
      BoardClickLocks::LockAll(kReason);
      if (!FreeGuided(kUfoGroups)) {
        return;
      }
      // Both corners are included: from (0, 1) to (1, 2) this visits four cells. Cells without
      // content are skipped here, unlike the two guided cells above, which must have some.
      for (int x = kUfoColumnFrom.X(); x <= kUfoColumnTo.X(); ++x) {
        for (int y = kUfoColumnFrom.Y(); y <= kUfoColumnTo.Y(); ++y) {
          if (const std::optional<int> id = BoardClickLocks::FindContentAt({x, y})) {
            BoardClickLocks::Unlock(*id, kReason);
          }
        }
      }
      if (_ui != nullptr) {
        _ui->HideAll();
        if (std::optional<platform::Vector3> middle = Midpoint(kUfoGroups[0], kUfoGroups[1])) {
          _ui->ShowAt(GuideOverlay::kHand, *middle);
          // Raised after the hand is placed, so the hand stays at the true midpoint and the mask
          // alone moves up.
          middle->y += kGroupMaskRaise;
          _ui->ShowAt(PropGuideUI::kGroupMask, *middle);
        }
      }
      _step = 2;
      break;
    }
    case PropType::Rainbow:
      _step = 2;
      BoardClickLocks::LockAll(kReason);
      if (!FreeGuided(kRainbowHoles)) {
        return;
      }
      if (_ui != nullptr) {
        _ui->HideAll();
        if (const std::optional<platform::Vector3> middle = Midpoint(kRainbowHoles[0], kRainbowHoles[1])) {
          _ui->ShowAt(PropGuideUI::kCoordMask, *middle);
          _ui->ShowAt(GuideOverlay::kHand, *middle);
        }
      }
      break;
    // StationPlus is performed by the tap itself and needs no target on the board, so there is no
    // second step.
    case PropType::StationPlus:
      GuideEnd();
      break;
    default:
      break;
  }
}

// The event does not name a prop, so the current one decides: during a UFO or StationPlus tutorial
// it is ignored.
void PropGuideManager::OnPropGuide(const IPropGuideEvent& /*event*/) {
  if (_isGuiding && _curPropType == PropType::Rainbow) {
    GuideEnd();
  }
}

void PropGuideManager::OnUfoGuideFinish(const IUFOGuideFinishEvent& /*event*/) {
  if (_isGuiding && _curPropType == PropType::UFO) {
    GuideEnd();
  }
}

// Resuming the idle hint starts its full wait again. Destroying the overlay is why code after this
// call must not count on _ui.
void PropGuideManager::GuideEnd() {
  if (IdleClickGuideManager* idle = IdleClickGuideManager::Instance()) {
    idle->UnForbidden();
  }
  BoardClickLocks::UnlockAll(kReason);
  _isGuiding = false;
  _ui.reset();
}

}  // namespace escape
