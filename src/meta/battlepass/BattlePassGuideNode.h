#pragma once

#include <functional>

#include "framework/BattlePassType.h"
#include "framework/EventListener.h"
#include "meta/battlepass/BattlePassGuideManager.h"
#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class GameObject;
}

namespace escape {

class BattlePassGuideUpdateEvent;
class CustomButton;

// One step of the pass guide: while the guide stands at its stage it shows its overlay and lifts its root
// above a dim over the whole screen it stands on; the dim takes every tap outside the root, so only its
// continue button, or the related button of the screen, moves the player on.
class BattlePassGuideNode final : public platform::Component {
 public:
  static constexpr int kSortingOrder = 170;
  // Just under the lifted root: over every layer below the guide's, the dialogs the panel opens among them.
  static constexpr int kDimSortingOrder = kSortingOrder - 1;
  static constexpr double kDimAlpha = 0.6;

  // What a node attached at run time is given.
  struct Setup {
    platform::GameObject* root = nullptr;
    platform::GameObject* guide_object = nullptr;
    CustomButton* continue_button = nullptr;
    BattlePassType battle_pass_type = BattlePassType::Home;
    GuidType guide_type = GuidType::None;
    GuidType next_guide_type = GuidType::None;
    CustomButton* related_button = nullptr;
    std::function<void()> related_call;
  };

  void Configure(Setup setup);
  void SetRelated(CustomButton* button, std::function<void()> call);
  bool IsShowing() const { return is_showing_; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class BattlePassComponentTypes;

  void OnGuideUpdate(const BattlePassGuideUpdateEvent& event);
  void UpdateGuide();
  void Click(bool is_continue);
  void Finish();
  void ShowDim();
  void HideDim();

  CustomButton* continue_button_ = nullptr;
  platform::GameObject* root_ = nullptr;
  platform::GameObject* guide_object_ = nullptr;
  BattlePassType battle_pass_type_ = BattlePassType::Home;
  int guide_type_ = static_cast<int>(GuidType::None);
  int next_guide_type_ = static_cast<int>(GuidType::None);
  CustomButton* related_button_ = nullptr;
  std::function<void()> related_call_;
  EventListener event_listener_;
  platform::WeakHandle<platform::GameObject> dim_;
  bool is_showing_ = false;
};

}  // namespace escape
