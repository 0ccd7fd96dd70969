/*
 * Runs the main pass screen. Create finds the pass and calls Show, which wires the buttons, opens
 * the panel and makes the first Refresh; a purchase of this pass or a claim of all rewards
 * refreshes it again. Refresh either sets the progress bar at once or, when score gained is still
 * to be shown, starts PlayProgress, which replays the climb and then clears the pass's animation
 * marks. The panel publishes itself as the current instance, through which the guide manager
 * restores scrolling.
 */
#include "meta/battlepass/BattlePassPanel.h"

#include <string>

#include "framework/AudioManager.h"
#include "framework/CustomButton.h"
#include "framework/EventSender.h"
#include "framework/ExtendTween.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/battlepass/BattlePass.h"
#include "meta/battlepass/BattlePassBuyPanel.h"
#include "meta/battlepass/BattlePassEvents.h"
#include "meta/battlepass/BattlePassGuideNode.h"
#include "meta/battlepass/BattlePassHelpTip.h"
#include "meta/battlepass/BattlePassScrollView.h"
#include "meta/battlepass/BattlePassTipClose.h"
#include "meta/ui/MetaViews.h"
#include "platform/core/GameObject.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/tween/TweenTarget.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {
namespace {

std::string ProgressText(int score, int need) {
  return std::to_string(score) + "/" + std::to_string(need);
}

// Score 30 of 40 gives 0.75; a need of zero counts as full, which also avoids dividing by zero.
double Fill(int score, int need) {
  return need > 0 ? static_cast<double>(score) / need : 1.0;
}

}  // namespace

BattlePassPanel* BattlePassPanel::Create(BattlePassType type) {
  BattlePass* pass = BattlePass::GetBattlePass(type);
  if (pass == nullptr) {
    return nullptr;
  }
  auto* panel = UIManager::AddNode<BattlePassPanel>(kTemplatePath, PopupLayer);
  if (panel != nullptr) {
    panel->Show(*pass);
  }
  return panel;
}

void BattlePassPanel::OnCreate() {
  DialogBase::OnCreate();
  instance_ = platform::WeakHandle<BattlePassPanel>(this);
  event_listener_.AddListen(this, &BattlePassPanel::OnBuySuccess);
  event_listener_.AddListen(this, &BattlePassPanel::OnGotAll);
}

void BattlePassPanel::Show(BattlePass& pass) {
  battle_pass_ = &pass;
  battle_pass_type_ = pass.BattlePassType();
  const BattlePassType type = battle_pass_type_;
  if (close_button_ != nullptr) {
    close_button_->OnClick().AddListener([this](CustomButton&) { OnCloseButton(); });
  }
  if (buy_button_ != nullptr) {
    buy_button_->OnClick().AddListener([type](CustomButton&) { BattlePassBuyPanel::Create(type); });
  }
  for (CustomButton* help : {help_button_, progress_help2_button_}) {
    if (help != nullptr) {
      help->OnClick().AddListener([type](CustomButton&) { BattlePassHelpTip::Create(type); });
    }
  }
  // The guide's continue button thus opens the same help as the progress button. It is set before
  // Open because the node attaches to its related button only at the moment it shows.
  if (progress_guide_ != nullptr) {
    progress_guide_->SetRelated(progress_help2_button_, [type] { BattlePassHelpTip::Create(type); });
  }
  Open();
  Refresh(true);
}

void BattlePassPanel::OnCloseButton() {
  // The warning tip comes up only while the issue is ending with rewards still unclaimed;
  // otherwise the panel closes directly.
  if (battle_pass_ != nullptr && battle_pass_->IsEnding() &&
      !battle_pass_->GetAllCanGetReward().RewardData.empty()) {
    // The panel may be gone by the time the tip answers, so the callback holds a weak handle
    // instead of this.
    BattlePassTipClose::Create([handle = platform::WeakHandle<BattlePassPanel>(this)] {
      if (BattlePassPanel* panel = handle.Get()) {
        panel->Close();
      }
    });
    return;
  }
  Close();
}

void BattlePassPanel::OnBuySuccess(const IAPBuySuccessEvent& event) {
  // The event can concern another store entry, so its id is compared with this pass's offer.
  if (battle_pass_ != nullptr &&
      event.GetStoreData().Stores().Id == battle_pass_->CfgBattlePassAttr().PurchaseId) {
    Refresh(false);
  }
}

void BattlePassPanel::OnGotAll(const BattlePassGotAllRewardEvent& event) {
  if (battle_pass_ != nullptr && event.Field1() == battle_pass_->BattlePassType()) {
    Refresh(false);
  }
}

void BattlePassPanel::SetScrollEnable(bool is_enable) {
  if (scroll_ != nullptr) {
    scroll_->SetScrollEnable(is_enable);
  }
}

void BattlePassPanel::ScrollToRow(int position, bool animate) {
  if (scroll_ != nullptr) {
    scroll_->ScrollTo(position, animate ? kScrollSeconds : 0.0);
  }
}

void BattlePassPanel::Refresh(bool need_scroll_anim) {
  const BattlePassData* data = battle_pass_ == nullptr ? nullptr : battle_pass_->GetSelfData();
  if (data == nullptr) {
    return;
  }
  const bool bought = data->IsBought;
  MetaViews::SetActive(has_buy_object_, bought);
  MetaViews::SetActive(buy_button_, !bought);
  if (scroll_ != nullptr) {
    scroll_->SetData(*battle_pass_);
  }
  // After a level-up the list starts at the old level; PlayProgress scrolls it on to the new one
  // at its end.
  ScrollToRow(battle_pass_->IsLevelUp() ? data->BeforeLevelInPanel : data->Level + 1, need_scroll_anim);
  // A refresh during the replay, such as after a purchase, neither starts a second one nor
  // disturbs the running bar.
  if (data->ScoreAnimInPanel <= 0) {
    SetProgress(data->Level + 1, data->Score);
  } else if (!is_animating_) {
    StartTask(PlayProgress());
  }
  MetaViews::StartCountdown(time_txt_, battle_pass_->GetRemainingTime());
}

// Takes the level being worked towards, one above the level reached. With a top level of 30, a
// player at 30 passes 31: the need is that of level 30 and the label is held at 30. The full mark
// shows only when the score equals that need.
void BattlePassPanel::SetProgress(int next_level, int score) {
  MetaViews::SetActive(progress_anim_, false);
  const int need = battle_pass_->GetLevelScore(next_level);
  const int max_level = battle_pass_->MaxLevel();
  if (progress_image_ != nullptr) {
    progress_image_->SetFillAmount(Fill(score, need));
  }
  MetaViews::SetText(progress_txt_, ProgressText(score, need));
  MetaViews::SetText(level_txt_, std::to_string(next_level < max_level ? next_level : max_level));
  MetaViews::SetActive(progress_full_object_, next_level >= max_level && score == need);
}

platform::Task BattlePassPanel::TweenBar(double to_fill, int from_count, int to_count, int need,
                                         float seconds) {
  if (progress_image_ != nullptr) {
    platform::Image* image = progress_image_;
    auto fill = ExtendTween::DOCounter(
        static_cast<float>(image->FillAmount()), static_cast<float>(to_fill), seconds,
        SafeCallback<float>(image->Handle(), [image](float value) { image->SetFillAmount(value); }));
    // Names the image as the tween's target, so that KillTweens on the image in OnDestroy can find
    // it.
    if (fill != nullptr) {
      fill->SetTarget(platform::TweenTarget::Of(*image));
    }
  }
  if (progress_txt_ != nullptr) {
    ExtendTween::DOCounter(*progress_txt_, from_count, to_count, seconds,
                           [need](int count) { return ProgressText(count, need); });
  }
  // The two counters are not awaited themselves; waiting their common duration keeps the next
  // level's step from starting early.
  co_await platform::WaitSeconds(seconds);
}

// Replays the climb one level at a time. From level 2 with score 30 to level 4 with score 10,
// delta starts at 2: bar 3 runs from 30 to full, bar 4 from 0 to full, and bar 5 from 0 to 10.
platform::Task BattlePassPanel::PlayProgress() {
  is_animating_ = true;
  // A copy, because the task is suspended between steps and the stored data can change meanwhile;
  // the replay keeps the targets it began with.
  const BattlePassData data = *battle_pass_->GetSelfData();
  const int max_level = battle_pass_->MaxLevel();
  SetProgress(data.BeforeLevelInPanel + 1, data.BeforeScoreInPanel);
  int delta = data.Level - data.BeforeLevelInPanel;
  int level = data.BeforeLevelInPanel + 1;
  const float step = BattlePass::ProgressStepSeconds(delta, kMaxProgressSeconds);
  int start_count = data.BeforeScoreInPanel;
  // Delta 0 is the last, partial step. Reaching the top level ends the loop before it, as no
  // further bar exists.
  while (delta >= 0 && level <= max_level) {
    const int need = battle_pass_->GetLevelScore(level);
    const bool full = delta != 0;
    MetaViews::SetActive(progress_anim_, full);
    MetaViews::SetText(level_txt_, std::to_string(level));
    co_await TweenBar(full ? 1.0 : Fill(data.Score, need), start_count, full ? need : data.Score, need, step);
    MetaViews::SetActive(progress_anim_, false);
    if (delta > 0 && AudioManager::HasInstance()) {
      AudioManager::Instance().PlaySound(kFullSound);
    }
    delta -= 1;
    level += 1;
    // The bar is emptied only if another step follows, so at the top level it stays full.
    if (delta >= 0 && level <= max_level && progress_image_ != nullptr) {
      progress_image_->SetFillAmount(0);
    }
    start_count = 0;
  }
  // Cleared only once the replay is through; a panel closed halfway keeps the marks.
  battle_pass_->ClearLevelUp();
  battle_pass_->ClearScoreAnimInPanel();
  ScrollToRow(data.Level + 1, true);
  is_animating_ = false;
}

void BattlePassPanel::OnDestroy() {
  MetaViews::KillTweens(time_txt_);
  MetaViews::KillTweens(progress_image_);
  MetaViews::KillTweens(progress_txt_);
  event_listener_.Dispose();
  // A newer panel may have taken the slot already, and it must not be wiped by the older one.
  if (instance_.Get() == this) {
    instance_ = {};
  }
  EventSender::ScheduleEvent<BattlePassPanelCloseEvent>(nullptr, battle_pass_type_);
  DialogBase::OnDestroy();
}

}  // namespace escape
