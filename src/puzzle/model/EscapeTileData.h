#pragma once

#include <cstdint>

#include "puzzle/model/IEscapeTileContentData.h"

namespace escape {

// One board tile; State is HasObject exactly when a content lies on it. The content is owned by the map.
class EscapeTileData {
 public:
  explicit EscapeTileData(const TileCoord& coord) : coord_(coord) {}

  const TileCoord& Coord() const { return coord_; }
  EscapeTileState State() const { return state_; }
  IEscapeTileContentData* ContentData() const { return content_; }

  void InitContent(IEscapeTileContentData* content);
  void RemoveContent();

  // Free, or a barrier that is down.
  bool WalkEnable() const;
  // How many times any tile of any board took or lost a content: what a search that keeps answers across
  // calls compares to know that no tile changed since.
  static std::uint64_t ContentChangeCount() { return content_change_count_; }
  // Free, or any barrier, up or down.
  bool WalkEnable_IgnoreBarrier() const;

 private:
  TileCoord coord_;
  EscapeTileState state_ = EscapeTileState::Idle;
  IEscapeTileContentData* content_ = nullptr;
  static inline std::uint64_t content_change_count_ = 0;
};

}  // namespace escape
