#pragma once

#include "meta/home/PassiveMainSceneEntrance.h"

namespace platform {
class Label;
}

namespace escape {

class CustomButton;

// The home page's start button: starts the player's current level, or opens the stamina screen, which
// starts it once the player got stamina there. Its label shows the level number.
class LevelStartButton final : public PassiveMainSceneEntrance {
 public:
  static constexpr const char* kLevelKey = "Language910";

  MainSceneEntranceType EntranceType() const override { return MainSceneEntranceType::LevelStartButton; }
  void Init(ISceneMainContent& content) override;
  void OnGameStartButtonClick();

 protected:
  void OnCreate() override;

 private:
  friend class HomeShellComponentTypes;

  void ShowLevel();

  CustomButton* button_ = nullptr;
  platform::Label* level_text_ = nullptr;
  bool is_click_registered_ = false;
};

}  // namespace escape
