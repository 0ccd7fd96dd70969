/*
 * Destroys the component's own game object from its creation callback.
 */
#include "playerdata/devtools/DevAssistantGUI.h"

#include "platform/core/GameObject.h"

namespace escape {

void DevAssistantGUI::OnCreate() {
  GetGameObject().Destroy();
}

}  // namespace escape
