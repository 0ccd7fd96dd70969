/*
 * Keeps a link's bar centred between two boxes it holds weakly, and takes it off the goal view
 * before destroying its object.
 */
#include "levelscene/views/EscapeGoalConnectorMono.h"

#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "platform/core/GameObject.h"

namespace escape {

void EscapeGoalConnectorMono::OnCreate(EscapeGoalMono& goal, int link_id,
                                       const std::vector<EscapeGoalItemMono*>& items) {
  goal_ = &goal;
  id_ = link_id;
  if (!items.empty()) {
    p0_ = items.front()->GetGameObject().Handle();
    p1_ = items.back()->GetGameObject().Handle();
  }
  FollowPosition();
}

void EscapeGoalConnectorMono::FollowPosition() {
  const platform::GameObject* first = p0_.Get();
  const platform::GameObject* last = p1_.Get();
  // An empty item list or a destroyed box leaves the bar where it last stood.
  if (first == nullptr || last == nullptr) {
    return;
  }
  GetTransform().SetPosition((first->GetTransform().Position() + last->GetTransform().Position()) * 0.5 +
                             _layoutOffset);
}

void EscapeGoalConnectorMono::Release() {
  if (destroyed_) {
    return;
  }
  // Set first, so a later call from another linked box returns above.
  destroyed_ = true;
  if (goal_ != nullptr) {
    goal_->RemoveLinkMono(*this);
  }
  GetGameObject().Destroy();
}

}  // namespace escape
