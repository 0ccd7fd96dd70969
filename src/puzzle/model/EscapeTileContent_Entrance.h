#pragma once

#include <deque>
#include <memory>

#include "puzzle/document/EscapeMapEditorData.h"
#include "puzzle/model/EscapeTileContentBase.h"
#include "puzzle/model/EscapeTileContent_Man.h"

namespace escape {

// A block that releases men in rounds; man i of a round stands on pop-out tile i.
class EscapeTileContent_Entrance final : public EscapeTileContentBase {
 public:
  explicit EscapeTileContent_Entrance(int id) : EscapeTileContentBase(id, MapElementType::Entrance) {}

  void Init(std::vector<TileCoord> covers, const EscapeEntranceEditorData& record);

  MapDirection Direction() const { return direction_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Rounds left, front first.
  const std::deque<std::vector<int>>& Queue() const { return queue_; }

  // Each covered tile shifted by Width along x (Left, Right) or by Height along y (Top; Bottom and None
  // down).
  std::vector<TileCoord> GetWillPopoutCoords() const;
  // Where the man from that cover tile comes out.
  TileCoord WillPopoutCoordOf(const TileCoord& cover) const;
  // The men of the front round, made once with new ids and given again until the round pops out.
  const std::vector<std::shared_ptr<EscapeTileContent_Man>>& PreviewInnerMans();
  // Removes the front round and hands over its men: the preview's when it matches, else fresh ones.
  // An empty queue yields no men (logged).
  std::vector<std::shared_ptr<EscapeTileContent_Man>> PopOutMans();

 private:
  std::vector<std::shared_ptr<EscapeTileContent_Man>> MakeMen(const std::vector<int>& round) const;

  MapDirection direction_ = MapDirection::None;
  int width_ = 0;
  int height_ = 0;
  std::deque<std::vector<int>> queue_;
  std::vector<std::shared_ptr<EscapeTileContent_Man>> preview_inner_man_list_;
};

}  // namespace escape
