/*
 * Switches the component's own game object off from its creation callback.
 */
#include "playerdata/devtools/CloseGMBtn.h"

#include "platform/core/GameObject.h"

namespace escape {

void CloseGMBtn::OnCreate() {
  GetGameObject().SetActive(false);
}

}  // namespace escape
