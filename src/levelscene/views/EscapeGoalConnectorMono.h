#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Vector3.h"

namespace escape {

class EscapeGoalItemMono;
class EscapeGoalMono;

// The bar joining the boxes of one link group; it follows the midpoint of its first and last box every
// frame and goes once, with whichever of its boxes leaves first.
class EscapeGoalConnectorMono final : public platform::Component {
 public:
  using platform::Component::OnCreate;

  // The goal view must outlive the connector.
  void OnCreate(EscapeGoalMono& goal, int link_id, const std::vector<EscapeGoalItemMono*>& items);
  void FollowPosition();
  void Release();
  int Id() const { return id_; }

  platform::Vector3 _layoutOffset{0, 0.3, 0};

 protected:
  void OnLateUpdate() override { FollowPosition(); }

 private:
  EscapeGoalMono* goal_ = nullptr;
  int id_ = 0;
  platform::WeakHandle<platform::GameObject> p0_;
  platform::WeakHandle<platform::GameObject> p1_;
  bool destroyed_ = false;
};

}  // namespace escape
