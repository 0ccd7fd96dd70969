/*
 * Puts each received man under the box as a child and gives him a holder component that clamps his
 * local position to the box's bounds on every update. Switching the box's object off therefore
 * hides its men too, whether at once or through the delayed task.
 */
#include "levelscene/views/GoalInnerBox.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/task/TaskAwaitables.h"

namespace escape {

void GoalInnerBox::ReceiveMan(platform::GameObject& man) {
  man.SetParent(&GetGameObject(), true);
  auto* holder = man.GetComponent<EnteredIntoGoalBoxManMono>();
  if (holder == nullptr) {
    holder = man.AddComponent<EnteredIntoGoalBoxManMono>();
  }
  holder->SetBounds(_bounds);
  man.SetActive(true);
  _ownManList.push_back(man.Handle());
}

void GoalInnerBox::ReleaseLater(float delay) {
  if (GetGameObject().ActiveSelf()) {
    StartTask(ReleaseAfter(delay));
  }
}

void GoalInnerBox::Release() {
  GetGameObject().SetActive(false);
}

platform::Task GoalInnerBox::ReleaseAfter(float delay) {
  co_await platform::WaitSeconds(delay);
  Release();
}

void EnteredIntoGoalBoxManMono::SetBounds(const platform::Bounds& bounds) {
  // With centre y 0.3 and extent 0.2, he is held between 0.1 and 0.5.
  minX = bounds.center.x - bounds.extents.x;
  maxX = bounds.center.x + bounds.extents.x;
  minY = bounds.center.y - bounds.extents.y;
  maxY = bounds.center.y + bounds.extents.y;
  minZ = bounds.center.z - bounds.extents.z;
  maxZ = bounds.center.z + bounds.extents.z;
  // Clamping at once spares him from standing outside until the next update.
  Clamp();
}

void EnteredIntoGoalBoxManMono::Clamp() {
  const platform::Vector3 local = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition(
      {std::clamp(local.x, minX, maxX), std::clamp(local.y, minY, maxY), std::clamp(local.z, minZ, maxZ)});
}

}  // namespace escape
