/*
 * Brings a second set of men onto a group of tiles once the first has gone. InitFromMapData builds
 * the groups from the map's records, the two tile listeners keep each group's list of present men
 * up to date, and OnMansGenerate refills every group whose list and tiles are empty, once per
 * group. The new men are in the model before their animations start. groups_by_tile_ and
 * groups_by_man_ hold positions in multi_groups_, so groups may be appended but not removed or
 * reordered while these maps are in use.
 */
#include "puzzle/services/EscapeMultiManService.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "puzzle/model/EscapeTileContent_Man.h"

namespace escape {

using platform::Log;

namespace {

bool ContainsCoord(const std::vector<TileCoord>& coords, const TileCoord& coord) {
  return std::find(coords.begin(), coords.end(), coord) != coords.end();
}

}  // namespace

void EscapeMultiManService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  processes_.clear();
  ClearGroups();
  multi_man_light_process_ = parent.Seam().Processes->CreateMultiManLight();
  parent.Data().Listener().MapTileContentChangeListeners.Add(this);
}

void EscapeMultiManService::Release() {
  if (!IsInitialised()) {
    return;
  }
  Parent().Data().Listener().MapTileContentChangeListeners.Remove(this);
  // Emptied before the kills, so an end called from inside one has nothing left to erase.
  const auto running = std::move(processes_);
  processes_.clear();
  for (const auto& [key, process] : running) {
    process->Kill();
  }
  if (multi_man_light_process_) {
    multi_man_light_process_->ClearAll();
    multi_man_light_process_.reset();
  }
  ClearGroups();
}

// The three go together: the maps hold indexes into multi_groups_ and would point at nothing
// without it.
void EscapeMultiManService::ClearGroups() {
  multi_groups_.clear();
  groups_by_tile_.clear();
  groups_by_man_.clear();
}

// The set's insert tells whether the man is new to the group, which keeps the group from appearing
// twice in his index entry.
void EscapeMultiManService::ListMan(std::size_t group_index, int man_id) {
  if (multi_groups_[group_index].ManIds.insert(man_id).second) {
    groups_by_man_[man_id].push_back(group_index);
  }
}

void EscapeMultiManService::InitFromMapData() {
  const auto& records = Parent().Data().MapData().MultiGroupData();
  if (!records) {
    return;
  }
  for (const EscapeMapData::MultiGroupInfo& record : *records) {
    // The id list sets the length, and at() throws if colours or coordinates are shorter: three
    // ids with two coordinates fail at i = 2.
    for (std::size_t i = 0; i < record.ManIds.size(); ++i) {
      MultiGroupData& group = InitMultiGroup(record.MultiGroupId, record.ManColors.at(i));
      AddManToMultiGroup(group, record.ManIds[i], record.ManColors.at(i), record.ManCoords.at(i));
    }
  }
}

// Finds the group or adds it; the colour is used only for a new one. The reference holds until the
// next group is added, since the vector may then move, so callers use it at once.
EscapeMultiManService::MultiGroupData& EscapeMultiManService::InitMultiGroup(int group_id, int color_id) {
  const auto found =
      std::find_if(multi_groups_.begin(), multi_groups_.end(),
                   [group_id](const MultiGroupData& group) { return group.MultiGroupId == group_id; });
  if (found != multi_groups_.end()) {
    return *found;
  }
  MultiGroupData& group = multi_groups_.emplace_back();
  group.MultiGroupId = group_id;
  group.MultiColors.insert(color_id);
  return group;
}

void EscapeMultiManService::AddManToMultiGroup(MultiGroupData& group, int man_id, int color_id,
                                               const TileCoord& coord) {
  // The position is worked out from the address, so group must be an element of multi_groups_ and
  // not a copy.
  const auto group_index = static_cast<std::size_t>(&group - multi_groups_.data());
  ListMan(group_index, man_id);
  group.ManIdToMultiColor[man_id] = color_id;
  group.MultiColors.insert(color_id);
  // Two men recorded on the same tile list it once, so the tile's index entry names this group
  // once too.
  if (!ContainsCoord(group.ManCoords, coord)) {
    group.ManCoords.push_back(coord);
    groups_by_tile_[coord].push_back(group_index);
  }
}

// Null for an unknown id; the pointer holds only until groups are added or cleared.
const EscapeMultiManService::MultiGroupData* EscapeMultiManService::FindGroup(int group_id) const {
  const auto found =
      std::find_if(multi_groups_.begin(), multi_groups_.end(),
                   [group_id](const MultiGroupData& group) { return group.MultiGroupId == group_id; });
  return found != multi_groups_.end() ? &*found : nullptr;
}

void EscapeMultiManService::CreateMultiLights() {
  const auto& records = Parent().Data().MapData().MultiGroupData();
  if (!records || !multi_man_light_process_) {
    return;
  }
  for (const EscapeMapData::MultiGroupInfo& record : *records) {
    // Stops at the shorter of the two lists, where InitFromMapData would throw.
    for (std::size_t i = 0; i < record.ManIds.size() && i < record.ManCoords.size(); ++i) {
      multi_man_light_process_->CreateMultiLight(record.ManCoords[i], record.ManIds[i], record.MultiGroupId);
    }
  }
}

void EscapeMultiManService::RemoveMultiLightsByGroup(int group_id) {
  if (multi_man_light_process_) {
    multi_man_light_process_->RemoveMultiLightsByGroup(group_id);
  }
}

// A man who comes to stand on a tile of a waiting group counts as one of its men. If man 9 pops
// out of an entrance onto such a tile after the first men left, the list is {9} and the group
// waits for him as well. Groups already refilled take nobody in.
void EscapeMultiManService::OnTileContentAdded(const TileCoord& coord, IEscapeTileContentData& content) {
  if (content.GetContentType() != MapElementType::Man) {
    return;
  }
  const auto groups = groups_by_tile_.find(coord);
  if (groups == groups_by_tile_.end()) {
    return;
  }
  for (const std::size_t group_index : groups->second) {
    if (!multi_groups_[group_index].IsGenerated) {
      ListMan(group_index, content.GetContentId());
    }
  }
}

// Goes by the man's id and not by the tile, so he is struck from every group that lists him
// wherever he stood.
void EscapeMultiManService::OnTileContentRemoved(const TileCoord&, IEscapeTileContentData& content) {
  if (content.GetContentType() != MapElementType::Man) {
    return;
  }
  const auto groups = groups_by_man_.find(content.GetContentId());
  if (groups == groups_by_man_.end()) {
    return;
  }
  for (const std::size_t group_index : groups->second) {
    multi_groups_[group_index].ManIds.erase(content.GetContentId());
  }
  groups_by_man_.erase(groups);
}

bool EscapeMultiManService::CheckGroupTilesEmpty(const MultiGroupData& group) const {
  const EscapeMapData& map = Parent().Data().MapData();
  // A recorded coordinate without a tile counts as taken, so such a group is never refilled.
  return std::all_of(group.ManCoords.begin(), group.ManCoords.end(), [&map](const TileCoord& coord) {
    const EscapeTileData* tile = map.TileDict().TryGetValue(coord);
    return tile != nullptr && tile->ContentData() == nullptr;
  });
}

void EscapeMultiManService::OnMansGenerate() {
  if (!IsInitialised()) {
    return;
  }
  for (MultiGroupData& group : multi_groups_) {
    if (group.IsGenerated || !group.ManIds.empty()) {
      continue;
    }
    // Something other than a man may have taken a tile (a wood block grown over it): the group waits.
    if (!CheckGroupTilesEmpty(group)) {
      continue;
    }
    // Set before the men are placed, so that OnTileContentAdded does not list them in this group
    // and a nested call does not fill it again.
    group.IsGenerated = true;
    GenerateMans(group);
    // Placing men and starting animations may end the level; the walk must not go on over cleared
    // groups.
    if (Parent().IsReleased()) {
      return;
    }
  }
}

void EscapeMultiManService::GenerateMans(const MultiGroupData& group) {
  const auto& records = Parent().Data().MapData().MultiGroupData();
  if (!records) {
    return;
  }
  const auto record = std::find_if(records->begin(), records->end(), [&group](const auto& candidate) {
    return candidate.MultiGroupId == group.MultiGroupId;
  });
  if (record == records->end()) {
    return;
  }
  // The new men stand before any of their arrivals starts; each may end inside its own start.
  std::vector<int> keys;
  // One man per pair of colour and tile, as far as the shorter list reaches.
  for (std::size_t i = 0; i < record->ManColors.size() && i < record->ManCoords.size(); ++i) {
    EscapeTileContent_Man& man =
        Parent().Data().AddContentsFromMultiManGroup(0, record->ManCoords[i], record->ManColors[i]);
    const int key = next_process_key_++;
    processes_[key] = Parent().Seam().Processes->CreateMultiMan(man.GetContentId(), group.MultiGroupId);
    keys.push_back(key);
  }
  // The lights go as the men's drops start (the drop's own callback), not here.
  for (const int key : keys) {
    // Looked up afresh for each key, because an earlier start may have led to a release that
    // emptied the table.
    const auto found = processes_.find(key);
    if (found == processes_.end()) {
      continue;
    }
    // Holds the process through its own start, in which its end may erase the entry.
    const std::shared_ptr<IEscapeOneShotProcess> process = found->second;
    process->Start([this, key] { OnManGenerateEnd(key); });
  }
  // Compares with the colours only: four colours for three tiles place three men and warn, three
  // colours for four tiles place three men without a warning.
  if (keys.size() != record->ManColors.size()) {
    Log::Warning("multi-man group ", group.MultiGroupId, " records ", record->ManColors.size(),
                 " colours for ", record->ManCoords.size(), " tiles");
  }
}

// Erasing a key that is already gone does nothing, so an end that comes after Release is harmless
// to the table.
void EscapeMultiManService::OnManGenerateEnd(int process_key) {
  // The man has been idle since he was placed; a tap may already have taken him.
  processes_.erase(process_key);
}

}  // namespace escape
