/*
 * Keeps a tile's state and content pointer in step and answers walking questions from them.
 * InitContent and RemoveContent both raise the shared change counter, even if the content stays
 * the same.
 */
#include "puzzle/model/EscapeTileData.h"

#include "puzzle/model/EscapeTileContent_Barrier.h"

namespace escape {

void EscapeTileData::InitContent(IEscapeTileContentData* content) {
  ++content_change_count_;
  content_ = content;
  state_ = content != nullptr ? EscapeTileState::HasObject : EscapeTileState::Idle;
}

void EscapeTileData::RemoveContent() {
  ++content_change_count_;
  content_ = nullptr;
  state_ = EscapeTileState::Idle;
}

bool EscapeTileData::WalkEnable() const {
  if (state_ == EscapeTileState::Idle) {
    return true;
  }
  // A tile that is not Idle has a content, so no null check is needed. The kind check is what
  // makes the cast below valid.
  if (content_->GetContentType() == MapElementType::UpDownBarrier) {
    return !static_cast<const EscapeTileContent_Barrier*>(content_)->IsUp();
  }
  return false;
}

bool EscapeTileData::WalkEnable_IgnoreBarrier() const {
  return state_ == EscapeTileState::Idle || content_->GetContentType() == MapElementType::UpDownBarrier;
}

}  // namespace escape
