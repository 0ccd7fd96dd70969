/*
 * Lets queued men out of entrances. Each content that leaves a tile makes CacheHitEntrance
 * remember the active entrances beside it, and PostUpdateEntrance later tries them all and empties
 * the list. PopOutRound puts a round on the board and starts its animation, whose end marks the
 * men as arrived. Remembering and releasing are kept apart, so a departure alone never brings men
 * out.
 */
#include "puzzle/services/EscapeMapEntranceService.h"

#include <algorithm>
#include <utility>

#include "puzzle/model/EscapeTileContent_Entrance.h"

namespace escape {

// next_process_key_ is not set back here, so a late end from before a re-initialisation cannot hit
// a new process with the same key.
void EscapeMapEntranceService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  processes_.clear();
  cached_hit_entrances_.clear();
  parent.Data().Listener().MapTileContentChangeListeners.Add(this);
}

void EscapeMapEntranceService::Release() {
  if (!IsInitialised()) {
    return;
  }
  Parent().Data().Listener().MapTileContentChangeListeners.Remove(this);
  // The table is emptied before the kills, so an end called from inside one finds no entry and
  // leaves the men as they are.
  const auto running = std::move(processes_);
  processes_.clear();
  for (const auto& [key, spawn] : running) {
    spawn.Process->Kill();
  }
  cached_hit_entrances_.clear();
}

// Any content counts, not just a man: whatever leaves may have cleared the way.
void EscapeMapEntranceService::OnTileContentRemoved(const TileCoord& coord, IEscapeTileContentData&) {
  CacheHitEntrance(coord);
}

void EscapeMapEntranceService::CacheHitEntrance(const TileCoord& coord) {
  const OptimizedTileCoordDict<EscapeTileData>& tiles = Parent().Data().MapData().TileDict();
  if (tiles.TryGetValue(coord) == nullptr) {
    return;
  }
  const auto& node = tiles[coord];
  // Only the four side neighbours count, not the diagonals. An entrance touched by several
  // departures is still remembered once, so it releases one round per update and not one per
  // departure.
  for (const auto* neighbor : {node.Left(), node.Top(), node.Right(), node.Bottom()}) {
    EscapeTileContent_Entrance* entrance = nullptr;
    if (CheckIsActiveEntrance(neighbor, entrance) &&
        std::find(cached_hit_entrances_.begin(), cached_hit_entrances_.end(), entrance) ==
            cached_hit_entrances_.end()) {
      cached_hit_entrances_.push_back(entrance);
    }
  }
}

bool EscapeMapEntranceService::CheckIsActiveEntrance(const OptimizedTileCoordDict<EscapeTileData>::Node* node,
                                                     EscapeTileContent_Entrance*& entrance) const {
  // Cleared first, so the out parameter is null whenever the answer is false. A null node, as for
  // a neighbour beyond the board, is a plain false.
  entrance = nullptr;
  if (node == nullptr || node->Value() == nullptr) {
    return false;
  }
  IEscapeTileContentData* content = node->Value()->ContentData();
  if (content == nullptr || content->GetContentType() != MapElementType::Entrance) {
    return false;
  }
  auto& candidate = static_cast<EscapeTileContent_Entrance&>(*content);
  if (candidate.Queue().empty()) {
    return false;
  }
  entrance = &candidate;
  return true;
}

bool EscapeMapEntranceService::CheckIsEntrancePopPlaceEmpty(
    const EscapeTileContent_Entrance& entrance) const {
  const OptimizedTileCoordDict<EscapeTileData>& tiles = Parent().Data().MapData().TileDict();
  // Asks for the Idle state of each tile; a coordinate without a tile blocks the whole round.
  const std::vector<TileCoord> popout = entrance.GetWillPopoutCoords();
  return std::all_of(popout.begin(), popout.end(), [&tiles](const TileCoord& coord) {
    const EscapeTileData* tile = tiles.TryGetValue(coord);
    return tile != nullptr && tile->State() == EscapeTileState::Idle;
  });
}

void EscapeMapEntranceService::PostUpdateEntrance() {
  if (!IsInitialised() || cached_hit_entrances_.empty()) {
    return;
  }
  // Skipped entrances are forgotten too: they wait for the next departure next to them.
  const std::vector<EscapeTileContent_Entrance*> entrances = std::move(cached_hit_entrances_);
  cached_hit_entrances_.clear();
  for (EscapeTileContent_Entrance* entrance : entrances) {
    if (Parent().IsReleased()) {
      return;
    }
    // Checked right before each round, not for all entrances up front: if two share a pop-out
    // tile, the men of the first already stand there and the second is passed over.
    if (CheckIsEntrancePopPlaceEmpty(*entrance)) {
      PopOutRound(*entrance);
    }
  }
}

void EscapeMapEntranceService::PopOutRound(EscapeTileContent_Entrance& entrance) {
  const std::vector<std::shared_ptr<EscapeTileContent_Man>> men = entrance.PopOutMans();
  // No men means no process, so HasMapContentProcessRunning does not report an empty round.
  if (men.empty()) {
    return;
  }
  const int entrance_id = entrance.GetContentId();
  // The men join the board before they are marked as spawning, and both happen before the
  // animation starts, because its end looks them up on the board by id.
  Parent().Data().AddContentsFromEntrance(men, entrance_id);
  std::vector<int> man_ids;
  for (const auto& man : men) {
    man->SetSpawnFromEntranceStart(entrance_id);
    man_ids.push_back(man->GetContentId());
  }
  const int key = next_process_key_++;
  // Registered before it starts: the pop-out may end inside its own start.
  EntranceSpawnProcess& spawn = processes_[key];
  spawn = EntranceSpawnProcess{Parent().Seam().Processes->CreateEntranceSpawn(man_ids, entrance_id), man_ids,
                               entrance_id};
  // A copy of the pointer keeps the process alive if its end erases the table entry during the
  // start.
  const std::shared_ptr<IEscapeOneShotProcess> process = spawn.Process;
  process->Start([this, key] { OnEntrancePopoutRoundEnd(key); });
}

// An unknown key, from a round already ended or killed, is ignored.
void EscapeMapEntranceService::OnEntrancePopoutRoundEnd(int process_key) {
  const auto found = processes_.find(process_key);
  if (found == processes_.end()) {
    return;
  }
  const EntranceSpawnProcess spawn = std::move(found->second);
  processes_.erase(found);
  // Men are looked up again by id, so one who is no longer found is skipped.
  for (const int man_id : spawn.ManIds) {
    IEscapeTileContentData* content = Parent().Data().MapData().FindContent(man_id);
    if (content != nullptr && content->GetContentType() == MapElementType::Man) {
      static_cast<EscapeTileContent_Man&>(*content).SetSpawnFromEntranceEnd(spawn.EntranceId);
    }
  }
}

}  // namespace escape
