#pragma once

#include "platform/core/Component.h"

namespace escape {

// Keeps the developer tools' entry button out of sight: the button hides itself as soon as it is made.
class CloseGMBtn final : public platform::Component {
 protected:
  void OnCreate() override;
};

}  // namespace escape
