#pragma once

#include "puzzle/model/EscapeBarrierGroupData.h"
#include "puzzle/model/EscapeTileContentBase.h"

namespace escape {

// A 2 x 2 block that rises and falls with its group. The group is owned by the map and outlives the barrier.
class EscapeTileContent_Barrier final : public EscapeTileContentBase {
 public:
  explicit EscapeTileContent_Barrier(int id) : EscapeTileContentBase(id, MapElementType::UpDownBarrier) {}

  void Init(std::vector<TileCoord> covers, int group_id, EscapeBarrierGroupData* group_data) {
    SetCovers(std::move(covers));
    group_id_ = group_id;
    group_data_ = group_data;
  }

  int Id() const { return GetContentId(); }
  int GroupId() const { return group_id_; }
  EscapeBarrierGroupData* GroupData() const { return group_data_; }
  bool IsUp() const { return group_data_ != nullptr && group_data_->IsUp; }

 private:
  int group_id_ = 0;
  EscapeBarrierGroupData* group_data_ = nullptr;
};

}  // namespace escape
