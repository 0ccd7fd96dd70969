#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class BackButton;
class Engine;
}  // namespace platform

namespace escape {

class GMDialog;

// Opens the developer tool dialog on a press of the developer's key, one dialog at a time. It exists only
// when the settings turn the tools on, so the shipped settings leave the key without effect.
class DeveloperToolsKey final : public platform::Component {
 public:
  static constexpr const char* kObjectName = "DeveloperToolsKey";

  // Null, adding nothing, when the tools are off or the host has no such key.
  static DeveloperToolsKey* Attach(platform::Engine& engine, platform::BackButton* key, bool tools_on);

  void OpenTools();
  // The dialog the key opened while it is open; null otherwise.
  GMDialog* Dialog() const { return dialog_.Get(); }

 private:
  platform::WeakHandle<GMDialog> dialog_;
};

}  // namespace escape
