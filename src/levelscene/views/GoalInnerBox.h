#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Bounds.h"
#include "platform/task/Task.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace escape {

// The inside of a goal box: it keeps the men the box has received, each held within its bounds, and takes
// them all away when it goes off.
class GoalInnerBox final : public platform::Component {
 public:
  // Reparents the man keeping his world place and keeps him inside from now on.
  void ReceiveMan(platform::GameObject& man);
  // Goes off after delay seconds, when it is on.
  void ReleaseLater(float delay);
  void Release();
  std::size_t ReceivedManCount() const { return _ownManList.size(); }

  platform::Bounds _bounds{{0, 0.3, 0}, {0.6, 0.2, 0.6}};

 private:
  platform::Task ReleaseAfter(float delay);

  std::vector<platform::WeakHandle<platform::GameObject>> _ownManList;
};

// On a man inside a goal box: every frame his local position is clamped into the box's inside.
class EnteredIntoGoalBoxManMono final : public platform::Component {
 public:
  void SetBounds(const platform::Bounds& bounds);

  double minX = 0;
  double maxX = 0;
  double minY = 0;
  double maxY = 0;
  double minZ = 0;
  double maxZ = 0;

 protected:
  void OnUpdate() override { Clamp(); }

 private:
  void Clamp();
};

}  // namespace escape
