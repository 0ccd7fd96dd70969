#pragma once

#include <map>
#include <memory>
#include <vector>

#include "puzzle/model/EscapeDataListener_MapTileContentChange.h"
#include "puzzle/model/EscapeTileData.h"
#include "puzzle/model/OptimizedTileCoordDict.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

class EscapeTileContent_Entrance;

// Entrances release their next round onto the tiles in front of them once a content has left a tile next to
// them and those tiles are free. The new men join the board at once but only become idle when their pop-out
// animation has ended.
class EscapeMapEntranceService final : public EscapeSubServiceBase,
                                       public EscapeService::IHasMapContentProcessService,
                                       public EscapeDataListener_MapTileContentChange {
 public:
  void Init(EscapeService& parent) override;
  void Release() override;
  bool HasMapContentProcessRunning() const override { return !processes_.empty(); }

  // Releases one round from every remembered entrance whose pop-out tiles are free, then forgets them all.
  void PostUpdateEntrance();
  // Remembers the entrances next to the tile that still have a round queued.
  void CacheHitEntrance(const TileCoord& coord);
  // True when the node's tile holds an entrance with a round queued.
  bool CheckIsActiveEntrance(const OptimizedTileCoordDict<EscapeTileData>::Node* node,
                             EscapeTileContent_Entrance*& entrance) const;
  // True when every pop-out tile is on the board and empty.
  bool CheckIsEntrancePopPlaceEmpty(const EscapeTileContent_Entrance& entrance) const;

  void OnTileContentRemoved(const TileCoord& coord, IEscapeTileContentData& content) override;

 private:
  struct EntranceSpawnProcess {
    std::shared_ptr<IEscapeOneShotProcess> Process;
    std::vector<int> ManIds;
    int EntranceId = 0;
  };

  void PopOutRound(EscapeTileContent_Entrance& entrance);
  void OnEntrancePopoutRoundEnd(int process_key);

  std::map<int, EntranceSpawnProcess> processes_;
  int next_process_key_ = 1;
  // Each entrance once, in the order first remembered.
  std::vector<EscapeTileContent_Entrance*> cached_hit_entrances_;
};

}  // namespace escape
