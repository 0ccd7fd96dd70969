/*
 * Switches clicks on the board's content views on or off under a reason string, reaching the map
 * through the level controller and its world. Views are found by content id; the cell-based calls
 * first ask the level data which content covers the cell. With no map the locking calls do
 * nothing, and with no data the lookups return nothing.
 */
#include "levelscene/hud/BoardClickLocks.h"

#include "levelscene/EscapeGameController.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/Log.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/IEscapeTileContentData.h"

namespace escape {
namespace {

// Controller, world and map may each be missing, and callers treat the null result as no running
// level.
EscapeMapMono* Map() {
  const EscapeGameController* controller = EscapeGameController::Instance();
  const EscapeWorldZoneMono* world = controller != nullptr ? controller->World() : nullptr;
  return world != nullptr ? world->Map : nullptr;
}

void SetAll(bool enable, const std::string& reason) {
  if (EscapeMapMono* map = Map()) {
    for (const auto& [id, view] : map->ContendDict()) {
      view->SetClickEnable(enable, reason);
    }
  }
}

}  // namespace

void BoardClickLocks::LockAll(const std::string& reason) {
  SetAll(false, reason);
}

void BoardClickLocks::UnlockAll(const std::string& reason) {
  SetAll(true, reason);
}

void BoardClickLocks::Unlock(int content_id, const std::string& reason) {
  if (EscapeMapMono* map = Map()) {
    if (AbsEscapeTileContentMono* view = map->FindContent(content_id)) {
      view->SetClickEnable(true, reason);
    }
  }
}

std::optional<int> BoardClickLocks::FindContentAt(TileCoord cell) {
  const EscapeDataManager* data = EscapeDataManager::Instance();
  IEscapeTileContentData* content = nullptr;
  // The order of the tests matters: data is checked before it is used, and content is filled by
  // HasMapContent before it is tested.
  if (data == nullptr || !data->HasMapContent(cell, content) || content == nullptr) {
    return std::nullopt;
  }
  return content->GetContentId();
}

std::optional<int> BoardClickLocks::ContentAt(TileCoord cell) {
  const std::optional<int> id = FindContentAt(cell);
  if (!id) {
    platform::Log::Error("tutorial: no content on tile ", cell.ToString());
  }
  return id;
}

bool BoardClickLocks::UnlockAt(TileCoord cell, const std::string& reason) {
  const std::optional<int> id = ContentAt(cell);
  if (id) {
    Unlock(*id, reason);
  }
  // True means that content covers the cell, even if the map had no view to unlock for its id.
  return id.has_value();
}

}  // namespace escape
