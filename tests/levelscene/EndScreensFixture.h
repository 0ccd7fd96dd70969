#pragma once

#include <functional>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "framework/ui/LayerController.h"
#include "levelscene/screens/EscapeEndScreens.h"
#include "levelscene/screens/GameFailUI.h"
#include "levelscene/screens/GameRetryFromFailUI.h"
#include "levelscene/screens/IEndScreenAds.h"
#include "levelscene/screens/IEndScreenExits.h"
#include "playerdata/GameUser.h"
#include "puzzle/model/EscapeGameStateData.h"

namespace escape::test {

// Ads that the test answers by hand, in any order and as often as it likes.
class ScriptedAds final : public IEndScreenAds {
 public:
  struct Request {
    bool rewarded = true;
    int place = 0;
    ResultCallback callback;
  };

  void RewardVideoShow(ResultCallback callback, RewardTriggerPlace place) override {
    requests.push_back({true, static_cast<int>(place), std::move(callback)});
  }
  void InterstitialOutGameShow(ResultCallback callback, InterstitialPlace place) override {
    requests.push_back({false, static_cast<int>(place), std::move(callback)});
  }
  void User_Reward_Show_Chance(RewardTriggerPlace place) override {
    chances.push_back(static_cast<int>(place));
  }
  void Answer(std::size_t index, const std::string& result) { requests.at(index).callback(result); }

  std::vector<Request> requests;
  std::vector<int> chances;
};

// The level transitions the screens asked for; a next level's start is reported when the test says so.
class RecordingExits final : public IEndScreenExits {
 public:
  void RestartFromFail() override { calls.emplace_back("restart fail"); }
  void RestartFromPause() override { calls.emplace_back("restart pause"); }
  void QuitFromFail() override { calls.emplace_back("quit fail"); }
  void QuitFromPause() override { calls.emplace_back("quit pause"); }
  void QuitFromVictory() override { calls.emplace_back("quit victory"); }
  void NextLevelFromVictory(std::function<void()> on_started) override {
    calls.emplace_back("next level");
    started = std::move(on_started);
  }

  std::vector<std::string> calls;
  std::function<void()> started;
};

// The level scene with the HUD and the end screens over scripted ads and recorded transitions, a player at
// `level` with stamina rules that apply (above the unlimited levels) and the revive constants of the test.
class EndScreensTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    saved_prices_ = EscapeMan_revive_const::ReviveGold;
    saved_ad_limit_ = EscapeMan_revive_const::ReviveByAdCountEachLevel;
    EscapeMan_revive_const::ReviveGold = {100, 200};
    EscapeMan_revive_const::ReviveByAdCountEachLevel = 2;
    End().SetAds(&ads_);
    End().SetExits(&exits_);
  }
  void TearDown() override {
    EscapeMan_revive_const::ReviveGold = saved_prices_;
    EscapeMan_revive_const::ReviveByAdCountEachLevel = saved_ad_limit_;
    HudTest::TearDown();
  }

  EscapeEndScreens& End() { return scene_->Preview().EndScreens(); }

  // Sample level 1 played by a player of the given level.
  void PlayAt(int player_level) {
    DB::GameUser().SetLevel(player_level);
    services_.player_level = player_level;
    Play(1);
  }
  // As the failure rules end a level, then the fail screen's delay.
  void FailLevel(GameFailType type = GameFailType::AllHoleBlocked) {
    EscapeGameStateData& state = EscapeDataManager::Instance()->GameStateData();
    state.ChangeState_WillFail();
    scene_->Controller().WaitFail(type);
    state.ChangeState_FailWaitRevive(type);
    scene_->Controller().ShowRevive(type);
    Run(2.5);
  }
  // Level 10, lost with the given energy, its revive declined: the retry dialog is open.
  GameRetryFromFailUI& DeclineReviveAt10(int energy) {
    PlayAt(10);
    SetCount(PropType::Energy, energy);
    FailLevel();
    Run(0.5);
    Opened<GameFailUI>().closeBtn->ClickSelf();
    Run(1.0);
    return Opened<GameRetryFromFailUI>();
  }
  static EscapeGameState State() { return EscapeDataManager::Instance()->GameStateData().State(); }

  // Open, shown or under another dialog of its layer.
  template <typename T>
  static T* Open() {
    return LayerController::Instance().GetGameObject().GetComponentInChildren<T>(true);
  }
  template <typename T>
  static bool IsShown(const T* dialog) {
    return dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy();
  }
  template <typename T>
  static T& Opened() {
    T* dialog = Open<T>();
    if (dialog == nullptr) {
      throw std::logic_error("the dialog is not open");
    }
    return *dialog;
  }

  ScriptedAds ads_;
  RecordingExits exits_;

 private:
  std::vector<int> saved_prices_;
  int saved_ad_limit_ = 0;
};

}  // namespace escape::test
