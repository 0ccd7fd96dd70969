#pragma once

#include <memory>
#include <vector>

#include "framework/ui/LayerContainer.h"
#include "levelscene/hud/IdleClickGuideUI.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Vector3.h"
#include "platform/task/Task.h"
#include "playerdata/PropType.h"
#include "puzzle/model/FinalLoadedLevelConfig.h"

namespace platform {
class GameObject;
class Label;
class Transform;
}  // namespace platform

namespace escape {

class CustomButton;
class EscapeWorldAdaptUIPosition;
class IEscapeHudServices;
class ItemPropUI;
class TouchInputReader;

// The in-level HUD: level number and difficulty badge, the three prop buttons, the settings button, the
// board's touch area, the bands the board is fitted into and the root of the tutorial overlays. One at a
// time; Instance is null while none is open.
class EscapeGameUI final : public LayerContainer {
 public:
  static constexpr const char* kTemplate = "EscapeUI/GameUI";
  static constexpr int kLayer = 35;
  static constexpr const char* kLevelFormat = "Level {0}";

  static EscapeGameUI* Instance() { return instance_.Get(); }
  // Closes an open HUD first; null (logged) when the template does not load.
  static EscapeGameUI* Create(IEscapeHudServices& services);
  static void SClose();

  void CloseLevel();
  // Three frames: bands on, layout rebuilt, board fitted and bands off; ends early when the HUD is gone.
  platform::Task AdaptScreenBeforeShow();
  void ShowLevel(int level, LevelHardClass difficulty);
  platform::Vector3 GetPropBtnPos(PropType prop) const;
  ItemPropUI* PropButton(PropType prop) const;
  // Hides the hand for a negative id; true when the hand now shows.
  bool ShowIdleClickHint(int hole_id);
  IdleClickGuideUI* IdleClickGuide() const { return idle_click_guide_ui_.get(); }
  IEscapeHudServices& Services() const { return *services_; }

  EscapeWorldAdaptUIPosition* WorldAdaptUIPosition = nullptr;
  TouchInputReader* InputReader = nullptr;
  platform::Transform* GuideRoot = nullptr;
  CustomButton* settingButton = nullptr;
  std::vector<platform::Label*> LevelInfoTexts;
  std::vector<platform::GameObject*> LevelInfos;
  std::vector<ItemPropUI*> propIcons;

 protected:
  void OnDestroy() override;

 private:
  void OnSettingClick();

  IEscapeHudServices* services_ = nullptr;
  std::unique_ptr<IdleClickGuideUI> idle_click_guide_ui_;
  inline static platform::WeakHandle<EscapeGameUI> instance_;
};

}  // namespace escape
