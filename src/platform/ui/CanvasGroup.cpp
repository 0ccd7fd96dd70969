/*
 * Answers what alpha, interaction and raycast settings hold for an object by combining the enabled
 * groups on it and its ancestors. The three static queries share one upward walk and differ only
 * in what they accumulate; where no group is found they give 1 or true. Nothing is cached, so a
 * changed group counts from the next query.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace platform {
namespace {

// Calls visit(group) for each enabled group from the object upwards, until one ignores its parents.
template <typename Visit>
void ForEachGoverningGroup(const GameObject& object, Visit&& visit) {
  for (const GameObject* current = &object; current != nullptr; current = current->Parent()) {
    bool stop = false;
    for (const CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
      // A disabled group neither contributes nor stops the walk, even if it ignores its parents.
      if (group->IsEnabled()) {
        visit(*group);
        // Checked only after the whole object is done, so the other groups on the same object
        // count whatever their order.
        stop = stop || group->IgnoreParentGroups();
      }
    }
    if (stop) {
      return;
    }
  }
}

}  // namespace

void CanvasGroup::SetAlpha(double alpha) {
  alpha_ = std::clamp(alpha, 0.0, 1.0);
}

double CanvasGroup::CombinedAlpha(const GameObject& object) {
  double alpha = 1;
  ForEachGoverningGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha_; });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGoverningGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.interactable_; });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGoverningGroup(object,
                        [&](const CanvasGroup& group) { allowed = allowed && group.blocks_raycasts_; });
  return allowed;
}

}  // namespace platform
