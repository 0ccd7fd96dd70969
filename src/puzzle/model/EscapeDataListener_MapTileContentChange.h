#pragma once

#include <vector>

#include "puzzle/model/IEscapeTileContentData.h"

namespace escape {

class EscapeDataListener_MapTileContentChange {
 public:
  virtual ~EscapeDataListener_MapTileContentChange() = default;
  virtual void OnTileContentAdded(const TileCoord& /*coord*/, IEscapeTileContentData& /*content*/) {}
  // One list of man ids per group of men starting to run into a hole.
  virtual void OnTileContentsWillRemoved(const std::vector<std::vector<int>>& /*content_ids*/) {}
  virtual void OnTileContentRemoved(const TileCoord& /*coord*/, IEscapeTileContentData& /*content*/) {}
  virtual void OnTileContentsAfterRemoved(const std::vector<std::vector<int>>& /*content_ids*/) {}
};

}  // namespace escape
