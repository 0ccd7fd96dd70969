#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "puzzle/model/EscapeDataListener_Hole.h"
#include "puzzle/model/EscapeDataListener_MapTileContentChange.h"
#include "puzzle/model/EscapeTileData.h"
#include "puzzle/model/OptimizedTileCoordDict.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Reveals hidden men: at the hole click that follows a man's departure, a hidden man next to the emptied tile
// shows his colour together with the hidden men of his colour in his 2 x 2 block.
class HiddenManService final : public EscapeSubServiceBase,
                               public EscapeService::IHasMapContentProcessService,
                               public EscapeDataListener_MapTileContentChange,
                               public EscapeDataListener_Hole {
 public:
  void Init(EscapeService& parent) override;
  void Release() override;
  bool HasMapContentProcessRunning() const override { return !processes_.empty(); }

  // For the props: reveals that one man at once, without the reveal animation of his block.
  void TryShowHiddenImmediately(int content_id);
  void TryShowOutHiddenInNeighbors(const TileCoord& coord);
  bool CheckNodeIsHiddenMan(const OptimizedTileCoordDict<EscapeTileData>::Node* node) const;
  void ShowHiddenMan(const TileCoord& coord);

  void OnTileContentRemoved(const TileCoord& coord, IEscapeTileContentData& content) override;

  void OnHoleClicked(int hole_id, std::optional<PropType> prop_type) override;

 private:
  void ShowHiddenManProcessEnd(int process_key);

  std::map<int, std::shared_ptr<IEscapeOneShotProcess>> processes_;
  int next_process_key_ = 1;
  // Tiles men have left since the last hole click, duplicates kept.
  std::vector<TileCoord> last_removed_man_coords_;
};

}  // namespace escape
