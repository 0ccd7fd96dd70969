#include "levelscene/hud/HudPlacement.h"

#include "levelscene/EscapeGameController.h"
#include "levelscene/hud/EscapeGameUI.h"
#include "levelscene/input/EscapeCameraUtil.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/GameObject.h"

namespace escape {
namespace {

const AbsEscapeTileContentMono* FindView(int content_id) {
  const EscapeGameController* controller = EscapeGameController::Instance();
  const EscapeWorldZoneMono* world = controller != nullptr ? controller->World() : nullptr;
  return world != nullptr && world->Map != nullptr ? world->Map->FindContent(content_id) : nullptr;
}

std::optional<platform::Vector3> UIPosOf(const AbsEscapeTileContentMono& view) {
  const EscapeGameUI* hud = EscapeGameUI::Instance();
  if (hud == nullptr) {
    return std::nullopt;
  }
  return EscapeCameraUtil::WorldToUIPos(view.GetTransform().Position(), hud->GetTransform());
}

}  // namespace

std::optional<platform::Vector3> HudPlacement::ContentUIPos(int content_id) {
  const AbsEscapeTileContentMono* view = FindView(content_id);
  return view != nullptr ? UIPosOf(*view) : std::nullopt;
}

std::optional<platform::Vector3> HudPlacement::ClickableContentUIPos(int content_id) {
  const AbsEscapeTileContentMono* view = FindView(content_id);
  return view != nullptr && view->ClickEnable() ? UIPosOf(*view) : std::nullopt;
}

void HudPlacement::ShowAt(platform::GameObject& object, platform::Vector3 position) {
  object.GetTransform().SetPosition(position);
  object.SetActive(true);
}

}  // namespace escape
