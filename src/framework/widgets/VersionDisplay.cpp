/*
 * Writes the label once at start from the device's version and a static source shared by every
 * instance; a source installed later does not change text already written.
 */
#include "framework/widgets/VersionDisplay.h"

#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

#include <string>

namespace escape {

void VersionDisplay::OnStart() {
  platform::Label* label = GetGameObject().GetComponent<platform::Label>();
  if (label == nullptr) {
    return;
  }
  // Calling an empty std::function would throw.
  const int package_version = package_version_ ? package_version_() : 0;
  label->SetText(GetEngine().GetDevice().ApplicationVersion() + "_" + std::to_string(package_version));
}

}  // namespace escape
