/*
 * Grows wood on blocks of tiles whose men have all gone. Init copies the blocks and indexes them
 * by man, OnTileContentRemoved strikes out each man who leaves, and PostManWoodUpdate, run on
 * every hole click, turns the blocks that are now empty into wood. A block's position in
 * man_wood_regions_data_ is its key in the other containers, so that list must keep its order and
 * size between Init and Release.
 */
#include "puzzle/services/EscapeManWoodService.h"

#include <algorithm>

namespace escape {

void EscapeManWoodService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  parent.Data().Listener().MapTileContentChangeListeners.Add(this);
  parent.Data().Listener().HoleListeners.Add(this);
  man_wood_regions_data_ = parent.Data().MapData().ManWoodRegions();
  man_wood_processes_.clear();
  generated_wood_idx_.clear();
  generated_woods_.clear();
  regions_by_man_.clear();
  // A man listed by blocks 0 and 2 gets the entry {0, 2}, so his departure reaches both without a
  // search.
  for (std::size_t index = 0; index < man_wood_regions_data_.size(); ++index) {
    for (const int man_id : man_wood_regions_data_[index].ManIds) {
      regions_by_man_[man_id].push_back(index);
    }
  }
  // One process per block, pushed in block order, so that GenerateWood can use the same index for
  // both lists.
  for (const EscapeMapData::ManWoodRegion& region : man_wood_regions_data_) {
    man_wood_processes_.push_back(parent.Seam().Processes->CreateManWood(region.Covers, region.ManIds));
  }
}

void EscapeManWoodService::Release() {
  if (!IsInitialised()) {
    return;
  }
  Parent().Data().Listener().MapTileContentChangeListeners.Remove(this);
  Parent().Data().Listener().HoleListeners.Remove(this);
  man_wood_regions_data_.clear();
  regions_by_man_.clear();
  man_wood_processes_.clear();
  generated_wood_idx_.clear();
  generated_woods_.clear();
}

void EscapeManWoodService::InitShow() {
  for (const auto& process : man_wood_processes_) {
    process->InitShow();
  }
}

// Only strikes the man out; the wood itself waits for the next PostManWoodUpdate. His index entry
// goes as well, so a later removal with the same id changes nothing.
void EscapeManWoodService::OnTileContentRemoved(const TileCoord&, IEscapeTileContentData& content) {
  if (content.GetContentType() != MapElementType::Man) {
    return;
  }
  const auto regions = regions_by_man_.find(content.GetContentId());
  if (regions == regions_by_man_.end()) {
    return;
  }
  for (const std::size_t index : regions->second) {
    std::erase(man_wood_regions_data_[index].ManIds, content.GetContentId());
  }
  regions_by_man_.erase(regions);
}

// A covered coordinate without a tile counts as not empty, which keeps the block from ever growing
// there.
bool EscapeManWoodService::CheckRegionTilesEmpty(const EscapeMapData::ManWoodRegion& region) const {
  const EscapeMapData& map = Parent().Data().MapData();
  return std::all_of(region.Covers.begin(), region.Covers.end(), [&map](const TileCoord& coord) {
    const EscapeTileData* tile = map.TileDict().TryGetValue(coord);
    return tile != nullptr && tile->ContentData() == nullptr;
  });
}

void EscapeManWoodService::PostManWoodUpdate() {
  if (!IsInitialised()) {
    return;
  }
  for (std::size_t index = 0; index < man_wood_regions_data_.size(); ++index) {
    const EscapeMapData::ManWoodRegion& region = man_wood_regions_data_[index];
    // A man who arrived on the block since (a multi-man come back) keeps it open until he leaves too.
    if (generated_wood_idx_.contains(index) || !region.ManIds.empty() || !CheckRegionTilesEmpty(region)) {
      continue;
    }
    // Marked before the wood is placed, so an update triggered by the placing passes this block
    // by. A block without a wood object is marked as well and not tried again.
    generated_wood_idx_.insert(index);
    GenerateWood(index);
    if (Parent().IsReleased()) {
      return;
    }
  }
}

void EscapeManWoodService::GenerateWood(std::size_t region_index) {
  const EscapeMapData::ManWoodRegion& region = man_wood_regions_data_[region_index];
  if (!region.Wood) {
    return;
  }
  // The wood learns its tiles before it joins the board; one object stands for all covers of the
  // block.
  region.Wood->Init(region.Covers);
  Parent().Data().AddContentsFromManWood(region.Covers, region.Wood);
  generated_woods_.push_back(region.Wood);
  if (region_index < man_wood_processes_.size()) {
    man_wood_processes_[region_index]->OnAllManRemoved();
  }
}

}  // namespace escape
