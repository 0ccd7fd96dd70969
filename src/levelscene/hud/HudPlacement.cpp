/*
 * Converts places on the board into HUD positions. A content's position comes either from its view
 * on the map or, for its cells, from the puzzle data combined with the map's cell geometry. Each
 * step that can be missing, such as the controller, world, map or HUD, is checked on every call,
 * and a gap gives an empty result.
 */
#include "levelscene/hud/HudPlacement.h"

#include "levelscene/EscapeGameController.h"
#include "levelscene/hud/EscapeGameUI.h"
#include "levelscene/input/EscapeCameraUtil.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/GameObject.h"
#include "puzzle/model/EscapeDataManager.h"

namespace escape {
namespace {

// Null as soon as one link from the controller to the map is missing, so callers need only one
// test.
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
  // The position is converted for the HUD's own transform, so there is no answer without a HUD.
  return EscapeCameraUtil::WorldToUIPos(view.GetTransform().Position(), hud->GetTransform());
}

}  // namespace

std::optional<platform::Vector3> HudPlacement::ContentUIPos(int content_id) {
  const AbsEscapeTileContentMono* view = FindView(content_id);
  return view != nullptr ? UIPosOf(*view) : std::nullopt;
}

std::optional<platform::Vector3> HudPlacement::ClickableContentUIPos(int content_id) {
  const AbsEscapeTileContentMono* view = FindView(content_id);
  // ClickEnable is read at the moment of the call, so the answer can change as the board does.
  return view != nullptr && view->ClickEnable() ? UIPosOf(*view) : std::nullopt;
}

std::optional<HudPlacement::Cells> HudPlacement::ContentCellsUIPos(int content_id) {
  const EscapeGameController* controller = EscapeGameController::Instance();
  const EscapeWorldZoneMono* world = controller != nullptr ? controller->World() : nullptr;
  const EscapeGameUI* hud = EscapeGameUI::Instance();
  const EscapeDataManager* data = EscapeDataManager::Instance();
  // The covered cells come from the data, not from a view, so this works without looking up the
  // content's view.
  const IEscapeTileContentData* content = data != nullptr ? data->MapData().FindContent(content_id) : nullptr;
  if (world == nullptr || world->Map == nullptr || hud == nullptr || content == nullptr ||
      content->Covers().empty()) {
    return std::nullopt;
  }
  const auto ui_pos = [&](const TileCoord& cell) {
    return EscapeCameraUtil::WorldToUIPos(world->Map->CalculateTileCoordWorldPosition(cell),
                                          hud->GetTransform());
  };
  Cells cells;
  for (const TileCoord& cell : content->Covers()) {
    const std::optional<platform::Vector3> position = ui_pos(cell);
    if (!position) {
      // One cell that cannot be converted drops the whole result, so Positions matches Covers in
      // number and order.
      return std::nullopt;
    }
    cells.Positions.push_back(*position);
  }
  const TileCoord first = content->Covers().front();
  // The cell to the right serves only as a measure and need not belong to the content.
  const std::optional<platform::Vector3> neighbour = ui_pos(TileCoord(first.X() + 1, first.Y()));
  if (!neighbour) {
    return std::nullopt;
  }
  // Positions.front() is the same first cell, so the distance is one cell's width on the HUD: 80
  // units apart gives a HalfCell of 40.
  cells.HalfCell = (*neighbour - cells.Positions.front()).Magnitude() / 2;
  return cells;
}

void HudPlacement::ShowAt(platform::GameObject& object, platform::Vector3 position) {
  // Moved while still hidden, so that the object does not appear at its old place first.
  object.GetTransform().SetPosition(position);
  object.SetActive(true);
}

}  // namespace escape
