#pragma once

#include <map>
#include <memory>
#include <vector>

#include "meta/home/IMainSceneEntrance.h"
#include "meta/home/ISceneMainContent.h"
#include "platform/core/Component.h"
#include "platform/task/TaskHandle.h"

namespace escape {

class HomeEntranceRewardAnimation;
class SceneMainSideButtonBox;

// The home page's content: registers the active entrances below it by type when made, and on every entry
// runs the start-of-home chain behind the shell's mask: refresh, add animations, guides and automatic
// pop-ups in their orders, then the return-home gift. Features register by putting a component that
// implements IMainSceneEntrance into the page.
class SceneMainContent final : public platform::Component, public ISceneMainContent {
 public:
  // The registered entrance, or null after an error line naming the type.
  IMainSceneEntrance* GetEntrance(MainSceneEntranceType type) const;
  // Active and, in a side column, shown in its current state.
  static bool EntranceIsShow(IMainSceneEntrance& entrance);
  HomeEntranceRewardAnimation* RewardAnimation() override { return reward_animation_; }

  bool IsInit() const { return is_init_; }
  bool IsChainRunning() const { return chain_.IsRunning(); }
  // Entrances in registration order.
  const std::vector<IMainSceneEntrance*>& Entrances() const { return registration_order_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class HomeShellComponentTypes;

  void Refresh();
  void CheckNetworkThenStartChain();
  void StartChain();
  platform::Task Chain();
  static void ShowMask(bool shown);
  IMainSceneEntrance* Registered(MainSceneEntranceType type) const;

  SceneMainSideButtonBox* left_button_box_ = nullptr;
  SceneMainSideButtonBox* right_button_box_ = nullptr;
  HomeEntranceRewardAnimation* reward_animation_ = nullptr;

  bool is_init_ = false;
  // A chain was stopped before it completed; the next enable starts it again.
  bool chain_interrupted_ = false;
  std::map<MainSceneEntranceType, IMainSceneEntrance*> entrances_;
  std::vector<IMainSceneEntrance*> registration_order_;
  std::vector<std::vector<MainSceneEntranceType>> entrances_add_animation_order_;
  std::vector<MainSceneEntranceType> entrances_guide_order_;
  std::vector<MainSceneEntranceType> entrances_auto_pop_order_;
  platform::TaskHandle chain_;
};

}  // namespace escape
