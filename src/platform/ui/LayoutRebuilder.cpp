/*
 * Rebuilds the layout of each label found from the root's object down, whether or not it is stale.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  for (Label* label : root.GetGameObject().GetComponentsInChildren<Label>()) {
    label->ForceLayoutUpdate();
  }
}

}  // namespace platform
