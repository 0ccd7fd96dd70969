/*
 * Gathers the entrances once at creation and then drives them from a coroutine. Both the start and
 * later enables go through a network check, whose callback launches the chain if the page is still
 * active. The chain handles one entrance at a time and polls once a frame for the callback of each
 * guide or pop-up, so an entrance that never calls back holds the chain and the mask. is_init_ and
 * chain_interrupted_ decide whether an enable launches it again.
 */
#include "startup/home/SceneMainContent.h"

#include <optional>
#include <string>

#include "framework/ui/LayerController.h"
#include "framework/ui/UILayerEnum.h"
#include "meta/gift/GiftManager.h"
#include "meta/home/SceneMainContentStartStateManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/task/TaskAwaitables.h"
#include "playerdata/NetworkInspectionManager.h"
#include "startup/home/AppMainScene.h"
#include "startup/home/SceneMainSideButtonBox.h"
#include "startup/home/SceneMainSideButtonChild.h"

namespace escape {
namespace {

constexpr double kAddAnimationDelay = 0.3;

}  // namespace

void SceneMainContent::OnCreate() {
  is_init_ = false;
  for (IMainSceneEntrance* entrance : GetGameObject().GetComponentsInChildren<IMainSceneEntrance>()) {
    const MainSceneEntranceType type = entrance->EntranceType();
    // Parts of an entrance (the gift entrance's slot buttons) carry no type of their own.
    if (type == MainSceneEntranceType::None) {
      continue;
    }
    // The first entrance found for a type wins; a later one is left out of both the map and the
    // order list, so it is never initialised here.
    if (entrances_.contains(type)) {
      platform::Log::Error("SceneMainContent: a second entrance of type ", MainSceneEntranceTypeName(type),
                           " is not registered");
      continue;
    }
    entrances_[type] = entrance;
    registration_order_.push_back(entrance);
  }
  // Each inner list is one group; the chain walks groups and members in sequence, awaiting every
  // animation before the next.
  entrances_add_animation_order_ = {{MainSceneEntranceType::PigBank, MainSceneEntranceType::HomeBattlePass}};
  entrances_guide_order_ = {MainSceneEntranceType::HomeBattlePass};
  // The combination entrance pops its gift of the day here; the chain's last step pops the ordinary gifts.
  entrances_auto_pop_order_ = {MainSceneEntranceType::PigBank, MainSceneEntranceType::HomeBattlePass,
                               MainSceneEntranceType::GiftCombination};
}

// The page is filled at once, without waiting for the network check; the chain refreshes again
// when it runs.
void SceneMainContent::OnStart() {
  Refresh();
  CheckNetworkThenStartChain();
}

void SceneMainContent::OnEnable() {
  // The first enable comes before the start, which runs the first chain itself.
  if (HasStarted() && (is_init_ || chain_interrupted_)) {
    CheckNetworkThenStartChain();
  }
}

void SceneMainContent::OnDisable() {
  if (chain_.IsRunning()) {
    chain_.Stop();
    chain_interrupted_ = true;
    // A stopped chain never reaches its end, which would have lifted the mask.
    ShowMask(false);
  }
}

// Silent lookup, for callers to whom a missing entrance is normal; GetEntrance adds the error
// line.
IMainSceneEntrance* SceneMainContent::Registered(MainSceneEntranceType type) const {
  const auto found = entrances_.find(type);
  return found != entrances_.end() ? found->second : nullptr;
}

IMainSceneEntrance* SceneMainContent::GetEntrance(MainSceneEntranceType type) const {
  IMainSceneEntrance* entrance = Registered(type);
  if (entrance == nullptr) {
    platform::Log::Error("push auto pop no find entrance. Type: ", MainSceneEntranceTypeName(type));
  }
  return entrance;
}

bool SceneMainContent::EntranceIsShow(IMainSceneEntrance& entrance) {
  if (!entrance.IsActive()) {
    return false;
  }
  const auto* child = entrance.Root().GetComponent<SceneMainSideButtonChild>();
  // An entrance without the side-button component is not in a column, so being active is enough.
  // One inside a column may be active yet fall beyond the visible rows.
  return child == nullptr || child->IsVisually();
}

void SceneMainContent::Refresh() {
  GiftManager::Instance().RefreshData();
  for (IMainSceneEntrance* entrance : registration_order_) {
    entrance->Init(*this);
  }
  // Boxes come after the entrances because they count active buttons, and an entrance's Init may
  // change whether its button is active.
  for (SceneMainSideButtonBox* box : {left_button_box_, right_button_box_}) {
    if (box != nullptr) {
      box->Init();
    }
  }
}

void SceneMainContent::CheckNetworkThenStartChain() {
  // The check may answer after the page is gone, so the handle is tested before the callback
  // touches any member; a page that is merely disabled starts nothing either.
  const platform::WeakHandle<platform::Component> self = Handle();
  NetworkInspectionManager::Instance().CheckNetwork([this, self] {
    if (self.IsAlive() && IsActiveAndEnabled()) {
      StartChain();
    }
  });
}

void SceneMainContent::StartChain() {
  // Only one chain may run: two would show the same guides and pop-ups and fight over the mask.
  if (chain_.IsRunning()) {
    chain_.Stop();
  }
  chain_interrupted_ = false;
  chain_ = StartTask(Chain());
}

platform::Task SceneMainContent::Chain() {
  ShowMask(true);
  Refresh();
  co_await platform::NextFrame();
  co_await platform::WaitSeconds(kAddAnimationDelay);
  for (const std::vector<MainSceneEntranceType>& group : entrances_add_animation_order_) {
    for (const MainSceneEntranceType type : group) {
      // Uses the silent lookup, so a page without this entrance skips its animation with no error
      // line.
      IMainSceneEntrance* entrance = Registered(type);
      if (entrance != nullptr && EntranceIsShow(*entrance)) {
        co_await entrance->AddAnimation(nullptr);
      }
    }
  }
  // Guides and pop-ups are skipped when the main layer is not visible; the steps after this block
  // still run.
  const bool main_visible =
      LayerController::HasInstance() && LayerController::Instance().IsLayerVisible(MainLayer);
  if (main_visible) {
    for (const MainSceneEntranceType type : entrances_guide_order_) {
      IMainSceneEntrance* entrance = GetEntrance(type);
      if (entrance == nullptr || !EntranceIsShow(*entrance)) {
        continue;
      }
      // The flag is shared with the callback, so it stays valid if the chain is stopped and the
      // entrance answers later.
      auto done = std::make_shared<bool>(false);
      entrance->Guide([done] { *done = true; });
      while (!*done) {
        co_await platform::NextFrame();
      }
    }
    for (const MainSceneEntranceType type : entrances_auto_pop_order_) {
      platform::Log::Info("AsyncPopOne: ", MainSceneEntranceTypeName(type));
      IMainSceneEntrance* entrance = GetEntrance(type);
      if (entrance == nullptr) {
        continue;
      }
      // Empty means no answer yet, so false can be told apart from waiting. The first answer
      // counts and later calls are ignored.
      auto is_break = std::make_shared<std::optional<bool>>();
      entrance->AutoEject([is_break](bool value) {
        if (!is_break->has_value()) {
          *is_break = value;
        }
      });
      while (!is_break->has_value()) {
        co_await platform::NextFrame();
      }
      // True ends the round: if the first entrance answers true, the remaining ones are not asked
      // on this entry.
      if (**is_break) {
        break;
      }
    }
  }
  GiftManager::Instance().TryAutoPopGift(GiftTriggerPosition::ReturnMainScene);
  // Set only when the chain gets this far, so a stopped one leaves it unchanged and relies on
  // chain_interrupted_ to be run again.
  is_init_ = true;
  ShowMask(false);
  SceneMainContentStartStateManager::Instance().SetVictoryPopupShowed(false);
}

void SceneMainContent::ShowMask(bool shown) {
  if (platform::GameObject* mask = AppMainScene::Mask()) {
    mask->SetActive(shown);
  }
}

}  // namespace escape
