/*
 * Reveals hidden men in two beats. Each man's removal only records his tile; the next hole click
 * takes the recorded tiles, looks at the four neighbours of each, and starts a reveal for every
 * hidden man found. ShowHiddenMan changes the map data first and then runs a one-shot process kept
 * in processes_, whose entries mark map content as busy until the end callback erases them.
 * TryShowHiddenImmediately bypasses both the recorded tiles and the processes.
 */
#include "puzzle/services/HiddenManService.h"

#include <utility>

#include "puzzle/model/EscapeMapUtil.h"
#include "puzzle/model/EscapeTileContent_Man.h"

namespace escape {

void HiddenManService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  processes_.clear();
  last_removed_man_coords_.clear();
  parent.Data().Listener().MapTileContentChangeListeners.Add(this);
  parent.Data().Listener().HoleListeners.Add(this);
}

void HiddenManService::Release() {
  if (!IsInitialised()) {
    return;
  }
  Parent().Data().Listener().MapTileContentChangeListeners.Remove(this);
  Parent().Data().Listener().HoleListeners.Remove(this);
  // The map is emptied before any Kill: an end callback fired from there would erase from
  // processes_, not from the map being walked.
  const auto running = std::move(processes_);
  processes_.clear();
  for (const auto& [key, process] : running) {
    process->Kill();
  }
}

// Keeps the coordinate alone, so nothing here refers to the removed content after the call.
void HiddenManService::OnTileContentRemoved(const TileCoord& coord, IEscapeTileContentData& content) {
  if (content.GetContentType() == MapElementType::Man) {
    last_removed_man_coords_.push_back(coord);
  }
}

void HiddenManService::OnHoleClicked(int, std::optional<PropType>) {
  // Taken out before the loop, so a tile recorded while men are being revealed waits for the next
  // click. The clear is needed because a moved-from vector has no guaranteed content.
  const std::vector<TileCoord> coords = std::move(last_removed_man_coords_);
  last_removed_man_coords_.clear();
  for (const TileCoord& coord : coords) {
    TryShowOutHiddenInNeighbors(coord);
  }
}

void HiddenManService::TryShowOutHiddenInNeighbors(const TileCoord& coord) {
  const OptimizedTileCoordDict<EscapeTileData>& tiles = Parent().Data().MapData().TileDict();
  if (tiles.TryGetValue(coord) == nullptr) {
    return;
  }
  const auto& node = tiles[coord];
  for (const auto* neighbor : {node.Left(), node.Top(), node.Right(), node.Bottom()}) {
    if (CheckNodeIsHiddenMan(neighbor)) {
      ShowHiddenMan(neighbor->Coord());
    }
  }
}

// A missing neighbour, a node without a tile and a tile without content all count as not hidden.
// The type check must come before the cast to EscapeTileContent_Man.
bool HiddenManService::CheckNodeIsHiddenMan(const OptimizedTileCoordDict<EscapeTileData>::Node* node) const {
  if (node == nullptr || node->Value() == nullptr) {
    return false;
  }
  const IEscapeTileContentData* content = node->Value()->ContentData();
  return content != nullptr && content->GetContentType() == MapElementType::Man &&
         static_cast<const EscapeTileContent_Man&>(*content).IsHidden();
}

void HiddenManService::ShowHiddenMan(const TileCoord& coord) {
  const std::vector<int> group =
      EscapeMapUtil::DfsHiddenManGroup_Single2x2(Parent().Data().MapData().TileDict(), coord);
  if (group.empty()) {
    return;
  }
  Parent().Data().SetHiddenManShown(group);
  // Keys count up and Init does not reset them, so a late end callback cannot erase the entry of a
  // newer process.
  const int key = next_process_key_++;
  // Registered before it starts: the reveal may end inside its own start.
  const std::shared_ptr<IEscapeOneShotProcess> process =
      Parent().Seam().Processes->CreateShowHiddenMan(group);
  // The local pointer keeps the process alive through Start even if the end callback erases this
  // entry meanwhile.
  processes_[key] = process;
  process->Start([this, key] { ShowHiddenManProcessEnd(key); });
}

void HiddenManService::ShowHiddenManProcessEnd(int process_key) {
  processes_.erase(process_key);
}

// Passes only this id, with no group search and no process, so HasMapContentProcessRunning stays
// unaffected. The data change stands even when no view is found.
void HiddenManService::TryShowHiddenImmediately(int content_id) {
  if (!IsInitialised()) {
    return;
  }
  const IEscapeTileContentData* content = Parent().Data().MapData().FindContent(content_id);
  if (content == nullptr || content->GetContentType() != MapElementType::Man ||
      !static_cast<const EscapeTileContent_Man&>(*content).IsHidden()) {
    return;
  }
  Parent().Data().SetHiddenManShown({content_id});
  if (IEscapeMapView* map_view = Parent().Seam().MapView) {
    if (IEscapeContentView* view = map_view->FindContentView(content_id)) {
      view->PlayUnHidden();
    }
  }
}

}  // namespace escape
