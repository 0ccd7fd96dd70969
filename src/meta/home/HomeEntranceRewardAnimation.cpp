/*
 * Makes the fly effect copies that entrances play; the caller gets an active item ready for Play,
 * which later destroys its own object.
 */
#include "meta/home/HomeEntranceRewardAnimation.h"

#include "framework/ui/LayerController.h"
#include "meta/home/AddAnimationItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {

AddAnimationItem* HomeEntranceRewardAnimation::GetAddAnimation(EntranceDirection direction) {
  // Every direction other than Right uses the left template.
  const std::string& path =
      direction == EntranceDirection::Right ? right_add_effect_template_ : left_add_effect_template_;
  // Without a bound parent node the copy goes under this component's own object.
  platform::GameObject& parent = parent_node_ != nullptr ? *parent_node_ : GetGameObject();
  platform::GameObject* copy = LayerController::HasInstance()
                                   ? LayerController::Instance().InstantiateTemplate(path, parent)
                                   : nullptr;
  if (copy == nullptr) {
    platform::Log::Error("HomeEntranceRewardAnimation: no add effect template '", path, "'");
    return nullptr;
  }
  copy->SetActive(true);
  auto* item = copy->GetComponent<AddAnimationItem>();
  if (item == nullptr) {
    platform::Log::Error("HomeEntranceRewardAnimation: '", path, "' has no AddAnimationItem");
    // A copy without the component could never remove itself, so it is destroyed here, and the
    // null item is returned below.
    copy->Destroy();
  }
  return item;
}

}  // namespace escape
