/*
 * Maps a tool name to the dialog that shows it, and makes a click on the neighbouring button open
 * that dialog. Names are compared exactly, including case, and an unknown one is logged and
 * answered with false.
 */
#include "adsanalytics/devtools/GMToolOpener.h"

#include "adsanalytics/devtools/GMBox.h"
#include "framework/CustomButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "playerdata/devtools/GMDialog.h"
#include "playerdata/devtools/GMLanguageDialog.h"
#include "playerdata/devtools/GMUserLabelDialog.h"

namespace escape {

bool GMToolOpener::Open(std::string_view tool) {
  if (tool == "Tools") {
    return GMDialog::Create() != nullptr;
  }
  if (tool == "UserLabels") {
    return GMUserLabelDialog::Create() != nullptr;
  }
  if (tool == "Language") {
    return GMLanguageDialog::Create(
               [](const std::string& name) { platform::Log::Info("GM language: ", name); }) != nullptr;
  }
  if (tool == "Box") {
    return GMBox::Create() != nullptr;
  }
  platform::Log::Error("GMToolOpener: no tool named ", tool);
  return false;
}

void GMToolOpener::OnCreate() {
  CustomButton* button = GetGameObject().GetComponent<CustomButton>();
  if (button == nullptr) {
    platform::Log::Error(Describe(), ": no button to open ", tool);
    return;
  }
  // The listener keeps its own copy of the name and calls a static method, so it does not depend
  // on this component staying alive. The result of Open is dropped here.
  button->OnClick().AddListener([name = tool](CustomButton&) { Open(name); });
}

}  // namespace escape
