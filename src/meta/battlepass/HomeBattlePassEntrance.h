#pragma once

#include "framework/EventListener.h"
#include "meta/home/MainSceneEntranceBase.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

namespace escape {

class BattlePassPanelCloseEvent;
class CustomButton;
class DialogBase;

// The season pass's home button: the time left, the progress toward the next level, the number of claimable
// rewards, and the run-up of the score won since the last visit. Its Init is what moves the activity
// scheduler while the game runs.
class HomeBattlePassEntrance final : public MainSceneEntranceBase {
 public:
  static constexpr const char* kDayFormatKey = "Language649";
  static constexpr float kMaxProgressSeconds = 2.0f;

  MainSceneEntranceType EntranceType() const override { return MainSceneEntranceType::HomeBattlePass; }
  bool IsActive() const override { return is_active_; }
  void Init(ISceneMainContent& content) override;
  platform::Task AddAnimation(std::function<void()> completed) override;
  void Guide(std::function<void()> completed) override;
  // Never ends the chain early: completes with false.
  void AutoEject(std::function<void(bool is_break)> completed) override;
  float DecorateAnimation() const { return 0; }
  void SetActiveState(bool is_active);
  void SetProgress(int next_level, int score);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class BattlePassComponentTypes;

  // A previewed issue that ended gets its end marked and one more refresh, which moves it on.
  void Refresh(ISceneMainContent& content, bool may_repeat);
  void OnPanelClose(const BattlePassPanelCloseEvent& event);
  platform::Task PlayProgress();
  platform::Task WaitDialog(platform::WeakHandle<DialogBase> dialog, std::function<void(bool)> completed);

  CustomButton* open_button_ = nullptr;
  platform::Image* reward_icon_ = nullptr;
  platform::GameObject* open_object_ = nullptr;
  platform::GameObject* red_object_ = nullptr;
  platform::Label* reward_num_ = nullptr;
  platform::Label* time_txt_ = nullptr;
  platform::Image* progress_image_ = nullptr;
  bool is_active_ = false;
  EventListener event_listener_;
  ISceneMainContent* main_content_ = nullptr;
  platform::WeakHandle<DialogBase> battle_pass_panel_;
};

}  // namespace escape
