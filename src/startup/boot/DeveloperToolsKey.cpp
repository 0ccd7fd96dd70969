/*
 * Ties a key press to the developer dialog through a component on an object of its own. That
 * object survives scene changes, so the key keeps working from one scene to the next.
 */
#include "startup/boot/DeveloperToolsKey.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/BackButton.h"
#include "playerdata/devtools/GMDialog.h"

namespace escape {

DeveloperToolsKey* DeveloperToolsKey::Attach(platform::Engine& engine, platform::BackButton* key,
                                             bool tools_on) {
  if (!tools_on || key == nullptr) {
    return nullptr;
  }
  platform::GameObject& object = engine.CreateObject(kObjectName);
  object.SetSurvivesSceneChange(true);
  DeveloperToolsKey* tools = object.AddComponent<DeveloperToolsKey>();
  // The handler holds a weak handle, so a press after the component is gone does nothing.
  key->AddHandler(*tools, [handle = platform::WeakHandle<DeveloperToolsKey>(tools)] {
    if (DeveloperToolsKey* alive = handle.Get()) {
      alive->OpenTools();
    }
  });
  platform::Log::Info("developer tools: on (F12)");
  return tools;
}

void DeveloperToolsKey::OpenTools() {
  // A closed dialog leaves the handle dead, which lets the next press create a new one.
  if (dialog_.IsAlive()) {
    return;
  }
  if (GMDialog* dialog = GMDialog::Create()) {
    dialog_ = platform::WeakHandle<GMDialog>(dialog);
  }
}

}  // namespace escape
