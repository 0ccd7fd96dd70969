#pragma once

#include <vector>

#include "meta/home/PassiveMainSceneEntrance.h"

namespace platform {
class GameObject;
}

namespace escape {

// The start panel over the start button: the current level's difficulty style and a row of the levels
// that follow.
class GameStartPanel final : public PassiveMainSceneEntrance {
 public:
  MainSceneEntranceType EntranceType() const override { return MainSceneEntranceType::GameStartPanel; }
  void Init(ISceneMainContent& content) override;

 private:
  friend class HomeShellComponentTypes;

  platform::GameObject* level_list_root_ = nullptr;
  // 0: hard, 1: super hard.
  std::vector<platform::GameObject*> level_btn_styles_;
};

}  // namespace escape
