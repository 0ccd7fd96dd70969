/*
 * Drives the home page's pass button through creation, refresh, the score run-up and the automatic
 * pop-up. Init and the panel-close event both lead to Refresh, which decides whether the button is
 * active and fills its labels and bar. AddAnimation then plays any score gain still waiting, and
 * AutoEject opens a dialog and holds the caller's chain until it is gone. Active state and the
 * last content object are kept between these calls.
 */
#include "meta/battlepass/HomeBattlePassEntrance.h"

#include <string>

#include "framework/CustomButton.h"
#include "framework/MultilingualExtend.h"
#include "framework/ui/DialogBase.h"
#include "meta/battlepass/BattlePassEvents.h"
#include "meta/battlepass/HomeBattlePass.h"
#include "meta/home/EntranceFly.h"
#include "meta/ui/MetaViews.h"
#include "platform/core/GameObject.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"

namespace escape {

void HomeBattlePassEntrance::OnCreate() {
  MainSceneEntranceBase::OnCreate();
  event_listener_.AddListen(this, &HomeBattlePassEntrance::OnPanelClose);
  if (open_button_ != nullptr) {
    open_button_->OnClick().AddListener([this](CustomButton&) {
      if (DialogBase* opened = HomeBattlePass::Instance().TryAutoPop(true)) {
        battle_pass_panel_ = platform::WeakHandle<DialogBase>(opened);
      }
    });
  }
}

void HomeBattlePassEntrance::OnDestroy() {
  // Listener and tweens are dropped here because both would otherwise call into this component or
  // its widgets after they are gone.
  event_listener_.Dispose();
  MetaViews::KillTweens(progress_image_);
  MetaViews::KillTweens(time_txt_);
}

void HomeBattlePassEntrance::OnPanelClose(const BattlePassPanelCloseEvent&) {
  // Closing the panel can change claims and level, so the button is rebuilt, but only once an Init
  // has supplied the content.
  if (main_content_ != nullptr) {
    Init(*main_content_);
  }
}

void HomeBattlePassEntrance::SetActiveState(bool is_active) {
  is_active_ = is_active;
  Root().SetActive(is_active);
}

void HomeBattlePassEntrance::Init(ISceneMainContent& content) {
  Refresh(content, true);
}

void HomeBattlePassEntrance::Refresh(ISceneMainContent& content, bool may_repeat) {
  main_content_ = &content;
  HomeBattlePass& pass = HomeBattlePass::Instance();
  const BattlePassData* data = pass.GetSelfDataWithRefresh();
  const bool has_claims = !pass.GetAllCanGetReward().LevelList.empty();
  // An ending pass keeps its button only while there are rewards left to claim.
  is_active_ =
      data != nullptr && (pass.IsActivityOpen() || pass.IsPreview() || (pass.IsEnding() && has_claims));
  // The player never reached the unlock level, so there is nothing to claim or announce. The
  // second call passes false, which limits this to one repeat even if the pass still reads as
  // ending.
  if (data != nullptr && DB::GameUser().GetCurrentLevel() < pass.Config().UnlockLevel && pass.IsEnding()) {
    pass.SetEndPop();
    SetActiveState(false);
    if (may_repeat) {
      Refresh(content, false);
    }
    return;
  }
  SetActiveState(is_active_);
  if (!is_active_) {
    return;
  }
  const std::int64_t remaining = pass.GetRemainingTime();
  if (time_txt_ != nullptr) {
    if (remaining < 1) {
      MultilingualExtend::SetLanguageByKey(*time_txt_, MetaViews::kTimeOverKey);
    } else {
      // The callback captures the label rather than this component; OnDestroy kills the label's
      // tweens, so it does not outlive the label.
      platform::Label* label = time_txt_;
      CountdownFixedFormat(*label, static_cast<int>(remaining), kDayFormatKey, [label] {
        MetaViews::KillTweens(label);
        MultilingualExtend::SetLanguageByKey(*label, MetaViews::kTimeOverKey);
      });
    }
  }
  const std::size_t claims = pass.GetAllCanGetReward().LevelList.size();
  // A preview shows no marks, whatever the claim count says.
  const bool marks = !pass.IsPreview() && claims > 0;
  MetaViews::SetActive(open_object_, marks);
  MetaViews::SetActive(red_object_, marks);
  MetaViews::SetText(reward_num_, std::to_string(claims));
  // While a gain waits to be animated the bar stays at the old level and score, so AddAnimation
  // can start from there.
  if (data->ScoreAnimInHome <= 0) {
    SetProgress(data->Level + 1, data->Score);
  } else {
    SetProgress(data->BeforeLevelInHome + 1, data->BeforeScoreInHome);
  }
}

void HomeBattlePassEntrance::SetProgress(int next_level, int score) {
  const int need = HomeBattlePass::Instance().GetLevelScore(next_level);
  if (progress_image_ != nullptr) {
    // A level that needs no score counts as full, which also avoids dividing by zero. A score of
    // 30 out of 120 fills 0.25.
    progress_image_->SetFillAmount(need > 0 ? static_cast<double>(score) / need : 1.0);
  }
}

platform::Task HomeBattlePassEntrance::AddAnimation(std::function<void()> completed) {
  const BattlePassData* data = HomeBattlePass::Instance().GetSelfData();
  // The gain is cleared only after the icons have flown and the bar has run, so until then a
  // refresh still draws the old values. The completed callback runs on every path, also when there
  // is nothing to play.
  if (is_active_ && data != nullptr && data->ScoreAnimInHome > 0) {
    SetProgress(data->BeforeLevelInHome + 1, data->BeforeScoreInHome);
    co_await FlyGainOnto(main_content_, GetGameObject(), reward_icon_, data->ScoreAnimInHome);
    co_await PlayProgress();
    HomeBattlePass::Instance().ClearScoreAnimInHome();
  } else if (is_active_ && data != nullptr) {
    SetProgress(data->Level + 1, data->Score);
  }
  if (completed) {
    completed();
  }
}

platform::Task HomeBattlePassEntrance::PlayProgress() {
  HomeBattlePass& pass = HomeBattlePass::Instance();
  // A copy, so the figures stay the same across the waits below.
  const BattlePassData data = *pass.GetSelfData();
  const int max_level = pass.MaxLevel();
  int delta = data.Level - data.BeforeLevelInHome;
  int level = data.BeforeLevelInHome + 1;
  const float step = BattlePass::ProgressStepSeconds(delta, kMaxProgressSeconds);
  // One pass per level bar. From level 2 to level 4, delta starts at 2: the bars for levels 3 and
  // 4 fill to 1, then delta is 0 and the bar for level 5 stops at Score / need. The run also ends
  // once the maximum level's bar is filled.
  while (delta >= 0 && level <= max_level) {
    const int need = pass.GetLevelScore(level);
    const double target = delta != 0 ? 1.0 : (need > 0 ? static_cast<double>(data.Score) / need : 1.0);
    if (progress_image_ != nullptr) {
      FillAmount(*progress_image_, step, static_cast<float>(target));
    }
    co_await platform::WaitSeconds(step);
    delta -= 1;
    level += 1;
    // Emptied only when another bar follows, so the last one keeps its fill.
    if (delta >= 0 && level <= max_level && progress_image_ != nullptr) {
      progress_image_->SetFillAmount(0);
    }
  }
}

void HomeBattlePassEntrance::Guide(std::function<void()> completed) {
  if (completed) {
    completed();
  }
}

void HomeBattlePassEntrance::AutoEject(std::function<void(bool is_break)> completed) {
  HomeBattlePass& pass = HomeBattlePass::Instance();
  // An ending pass with no claims has a hidden button but still has to go through TryAutoPop,
  // which marks its end.
  if (is_active_ || pass.IsEnding()) {
    DialogBase* dialog = pass.TryAutoPop(false);
    // The chain waits only when the button is visible; otherwise it goes on at once, even if a
    // dialog was opened.
    if (dialog != nullptr && is_active_ && Root().ActiveSelf()) {
      StartTask(WaitDialog(platform::WeakHandle<DialogBase>(dialog), std::move(completed)));
      return;
    }
  }
  if (completed) {
    completed(false);
  }
}

platform::Task HomeBattlePassEntrance::WaitDialog(platform::WeakHandle<DialogBase> dialog,
                                                  std::function<void(bool)> completed) {
  // Checked every frame through a weak handle, since the dialog may be destroyed or merely hidden;
  // either one ends the wait.
  while (dialog.IsAlive() && dialog.Get()->GetGameObject().ActiveInHierarchy()) {
    co_await platform::NextFrame();
  }
  if (completed) {
    completed(false);
  }
}

}  // namespace escape
