/*
 * Makes the labels found from the root's object update their layout before the call returns.
 */
#include "platform/LayoutRebuilder.h"

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/RectTransform.h"

namespace platform {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  for (Label* label : root.GetGameObject().GetComponentsInChildren<Label>()) {
    label->ForceLayoutUpdate();
  }
}

}  // namespace platform
