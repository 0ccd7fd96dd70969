#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace escape {

// Binds the button it sits on to one developer tool: a click places that tool's screen. The tool is named
// in the template: "Tools", "UserLabels", "Language" or "Box".
class GMToolOpener final : public platform::Component {
 public:
  // True when the named tool exists and its screen was placed.
  static bool Open(std::string_view tool);

 protected:
  void OnCreate() override;

 private:
  friend class AdsDevToolComponentTypes;

  std::string tool;
};

}  // namespace escape
