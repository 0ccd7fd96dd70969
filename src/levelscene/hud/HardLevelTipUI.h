#pragma once

#include <vector>

#include "framework/ui/DialogBase.h"
#include "puzzle/model/FinalLoadedLevelConfig.h"

namespace platform {
class GameObject;
}

namespace escape {

// The banner of a hard level; closes itself after kShowSeconds.
class HardLevelTipUI final : public DialogBase {
 public:
  static constexpr const char* kTemplate = "EscapeUI/HardLevelTipUI";
  static constexpr int kLayer = 140;
  static constexpr double kShowSeconds = 2.0;

  static HardLevelTipUI* Create(LevelHardClass difficulty);

  // [0] Hard, [1] BloodyHard.
  std::vector<platform::GameObject*> hardStyles;

 private:
  platform::Task CloseLater();
};

}  // namespace escape
