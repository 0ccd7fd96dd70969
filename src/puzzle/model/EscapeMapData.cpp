/*
 * Registers the contents of a board and finds them by id or by kind. tile_contents_ shares
 * ownership of each content, while the id map and the kind lists hold plain pointers to the same
 * objects, so AddTileContent fills all three together. Barrier groups sit in a list of their own
 * and are searched in order.
 */
#include "puzzle/model/EscapeMapData.h"

#include "puzzle/model/PuzzleError.h"

namespace escape {

EscapeMapData::EscapeMapData(int map_width, int map_height)
    : map_width_(map_width), map_height_(map_height), tile_dict_(map_width, map_height) {
  // A man per tile is the most a board can hold.
  content_by_id_.reserve(static_cast<std::size_t>(tile_dict_.Width()) *
                         static_cast<std::size_t>(tile_dict_.Height()));
}

// The seven slots match the size of contents_by_kind_. A new kind needs a case here and a larger
// array, or it would share slot 0 with None.
std::size_t EscapeMapData::KindIndex(MapElementType type) {
  switch (type) {
    case MapElementType::None:
      return 0;
    case MapElementType::Empty:
      return 1;
    case MapElementType::Man:
      return 2;
    case MapElementType::Wood:
      return 3;
    case MapElementType::Entrance:
      return 4;
    case MapElementType::UpDownBarrier:
      return 5;
    case MapElementType::NormalHole:
      return 6;
  }
  return 0;
}

void EscapeMapData::AddTileContent(std::shared_ptr<IEscapeTileContentData> content) {
  const int id = content->GetContentId();
  if (content_by_id_.contains(id)) {
    throw PuzzleError("content id " + std::to_string(id) + " already added");
  }
  content_by_id_.emplace(id, content.get());
  contents_by_kind_[KindIndex(content->GetContentType())].push_back(content.get());
  // Has to come last, because the move empties content and the lines above still read it.
  tile_contents_.push_back(std::move(content));
}

IEscapeTileContentData* EscapeMapData::FindContent(int content_id) const {
  const auto found = content_by_id_.find(content_id);
  return found == content_by_id_.end() ? nullptr : found->second;
}

const std::vector<IEscapeTileContentData*>& EscapeMapData::GetContentsByType(MapElementType type) const {
  // This is the stored list itself, so adding a content of the same kind during a loop over it can
  // invalidate the loop.
  return contents_by_kind_[KindIndex(type)];
}

EscapeBarrierGroupData* EscapeMapData::FindBarrierGroup(int group_id) const {
  for (const auto& group : barrier_groups_) {
    if (group->GroupId == group_id) {
      return group.get();
    }
  }
  return nullptr;
}

}  // namespace escape
