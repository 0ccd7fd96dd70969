#pragma once

#include <string_view>

#include "framework/BattlePassType.h"
#include "framework/EventListener.h"
#include "framework/ui/DialogBase.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

namespace escape {

class BattlePass;
class BattlePassGotAllRewardEvent;
class BattlePassGuideNode;
class BattlePassScrollView;
class CustomButton;
class IAPBuySuccessEvent;

// The pass's main screen: the reward list, the progress toward the next level, the time left and the buy
// box. Opening it after level-ups runs the bar up level by level. One at a time.
class BattlePassPanel final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/HomeBattlePassPanel";
  static constexpr std::string_view kFullSound = "PassProgressFull";
  static constexpr double kScrollSeconds = 0.2;
  static constexpr float kMaxProgressSeconds = 3.0f;

  // Null for any type but Home, or when the template cannot be placed.
  static BattlePassPanel* Create(BattlePassType type);
  // The open panel, or null.
  static BattlePassPanel* Instance() { return instance_.Get(); }

  void Refresh(bool need_scroll_anim);
  void SetProgress(int next_level, int score);
  void SetScrollEnable(bool is_enable);
  BattlePassScrollView* Scroll() const { return scroll_; }
  bool IsAnimatingProgress() const { return is_animating_; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class BattlePassComponentTypes;

  void Show(BattlePass& pass);
  void OnCloseButton();
  void OnBuySuccess(const IAPBuySuccessEvent& event);
  void OnGotAll(const BattlePassGotAllRewardEvent& event);
  void ScrollToRow(int position, bool animate);
  platform::Task PlayProgress();
  platform::Task TweenBar(double to_fill, int from_count, int to_count, int need, float seconds);

  CustomButton* help_button_ = nullptr;
  CustomButton* progress_help2_button_ = nullptr;
  platform::GameObject* has_buy_object_ = nullptr;
  CustomButton* buy_button_ = nullptr;
  CustomButton* close_button_ = nullptr;
  BattlePassScrollView* scroll_ = nullptr;
  platform::Image* progress_image_ = nullptr;
  platform::GameObject* progress_anim_ = nullptr;
  platform::Label* progress_txt_ = nullptr;
  platform::Label* level_txt_ = nullptr;
  platform::Label* time_txt_ = nullptr;
  platform::GameObject* progress_full_object_ = nullptr;
  BattlePassGuideNode* progress_guide_ = nullptr;
  EventListener event_listener_;
  BattlePass* battle_pass_ = nullptr;
  // Kept apart: at shutdown the pass may go before the panel.
  BattlePassType battle_pass_type_ = BattlePassType::Home;
  bool is_animating_ = false;

  inline static platform::WeakHandle<BattlePassPanel> instance_;
};

}  // namespace escape
