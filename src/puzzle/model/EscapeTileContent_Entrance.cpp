/*
 * Keeps a queue of colour rounds and turns the front one into men standing beside the block. Init
 * fills the queue, PreviewInnerMans builds and keeps the front round's men, and PopOutMans removes
 * that round and hands those men over if their number matches. MakeMen pairs colour i with the
 * shifted cover i, so the order of the covers decides who stands where.
 */
#include "puzzle/model/EscapeTileContent_Entrance.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "puzzle/model/EscapeGameDefine.h"

namespace escape {

using platform::Log;

void EscapeTileContent_Entrance::Init(std::vector<TileCoord> covers, const EscapeEntranceEditorData& record) {
  SetCovers(std::move(covers));
  queue_.assign(record.ColorIds.begin(), record.ColorIds.end());
  direction_ = static_cast<MapDirection>(record.Direction);
  width_ = record.Width;
  height_ = record.Height;
}

std::vector<TileCoord> EscapeTileContent_Entrance::GetWillPopoutCoords() const {
  std::vector<TileCoord> coords;
  coords.reserve(Covers().size());
  for (const TileCoord& cover : Covers()) {
    coords.push_back(WillPopoutCoordOf(cover));
  }
  return coords;
}

TileCoord EscapeTileContent_Entrance::WillPopoutCoordOf(const TileCoord& cover) const {
  switch (direction_) {
    case MapDirection::Right:
      // The shift is the block's full width: with width 2, covers at x 5 and 6 come out at 7 and
      // 8, just past the edge.
      return cover.AddX(width_);
    case MapDirection::Left:
      return cover.AddX(-width_);
    case MapDirection::Top:
      return cover.AddY(height_);
    case MapDirection::Bottom:
    case MapDirection::None:
      break;
  }
  return cover.AddY(-height_);
}

std::vector<std::shared_ptr<EscapeTileContent_Man>> EscapeTileContent_Entrance::MakeMen(
    const std::vector<int>& round) const {
  const std::vector<TileCoord> popout = GetWillPopoutCoords();
  // Five colours for four tiles make four men and a log entry; with fewer colours than tiles, the
  // last tiles stay without a man.
  const std::size_t count = std::min(round.size(), popout.size());
  if (count < round.size()) {
    Log::Error("entrance ", GetContentId(), ": round of ", round.size(), " men for ", popout.size(),
               " tiles");
  }
  std::vector<std::shared_ptr<EscapeTileContent_Man>> men;
  men.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    auto man = std::make_shared<EscapeTileContent_Man>(EscapeGameDefine::MapContentIdGenerate());
    man->InitFromEntrance(popout[i], round[i]);
    men.push_back(std::move(man));
  }
  return men;
}

const std::vector<std::shared_ptr<EscapeTileContent_Man>>& EscapeTileContent_Entrance::PreviewInnerMans() {
  // The list is its own cache: empty means not built yet, or no round left to build from.
  if (preview_inner_man_list_.empty() && !queue_.empty()) {
    preview_inner_man_list_ = MakeMen(queue_.front());
  }
  return preview_inner_man_list_;
}

std::vector<std::shared_ptr<EscapeTileContent_Man>> EscapeTileContent_Entrance::PopOutMans() {
  if (queue_.empty()) {
    Log::Error("entrance ", GetContentId(), ": pop-out with no round left");
    return {};
  }
  // The colours are moved out first because pop_front destroys the slot they sit in.
  const std::vector<int> round = std::move(queue_.front());
  queue_.pop_front();
  std::vector<std::shared_ptr<EscapeTileContent_Man>> men = std::move(preview_inner_man_list_);
  // The cache must be empty from here on, or the next preview would show this round's men again.
  preview_inner_man_list_.clear();
  // Empty means nobody asked for a preview. The sizes also differ when a round had more colours
  // than tiles, and its men are then made again with new ids.
  if (men.empty() || men.size() != round.size()) {
    men = MakeMen(round);
  }
  return men;
}

}  // namespace escape
