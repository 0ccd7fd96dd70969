/*
 * Decides which dialog the home pass opens, either for a tap or for the automatic pop-up when the
 * home page asks. Both need a synchronised clock. A tap opens the preview tip or the panel, while
 * the automatic path tries preview, guide, level-up and ending in that order and records what it
 * has shown in the saved data.
 */
#include "meta/battlepass/HomeBattlePass.h"

#include "framework/EventSender.h"
#include "meta/battlepass/BattlePassEvents.h"
#include "meta/battlepass/BattlePassPanel.h"
#include "meta/battlepass/BattlePassTipEnd.h"
#include "meta/battlepass/BattlePassTipPreview.h"
#include "meta/battlepass/BattlePassTipStart.h"
#include "playerdata/NetWorkTipBox.h"
#include "playerdata/ServerDateTime.h"

namespace escape {

bool HomeBattlePass::ActivityEnded() {
  const BattlePassData* data = GetSelfData();
  return data != nullptr && IsEnding() && data->IsEndPop;
}

DialogBase* HomeBattlePass::TryAutoPop(bool is_click) {
  const auto [synchronised, now] = GetNowTime();
  if (!synchronised) {
    if (is_click) {
      if (ServerDateTime::HasInstance()) {
        ServerDateTime::Instance().RequestRealTime({});
      }
      NetWorkTipBox::Create(false, {});
    }
    return nullptr;
  }
  const escape::BattlePassType type = BattlePassType();
  if (is_click) {
    return IsPreview() ? static_cast<DialogBase*>(BattlePassTipPreview::Create(type))
                       : static_cast<DialogBase*>(BattlePassPanel::Create(type));
  }
  BattlePassData* data = EditData();
  if (data == nullptr ||
      !IsAnyActivityState(false, {ActivityState::Preview, ActivityState::Start, ActivityState::Ending})) {
    return nullptr;
  }
  // Saved before the tip is created, so each preview pops by itself once.
  if (IsPreview() && !data->IsPreviewPop) {
    data->IsPreviewPop = true;
    SaveData();
    return BattlePassTipPreview::Create(type);
  }
  if (IsActivityOpen() && !data->IsGuided) {
    return BattlePassTipStart::Create(type);
  }
  if (IsActivityOpen() && IsLevelUp() && data->DayPopCount >= 1) {
    const std::int64_t stamp = GetTimeStamp(now);
    // With a PopCoolTime of 3600, a stamp of 10000 and a last pop at 7000, only 3000 has passed
    // and nothing opens. A pop that does happen uses up one of DayPopCount.
    if (stamp - data->DayPopTimestamp < CfgBattlePassAttr().PopCoolTime) {
      return nullptr;
    }
    data->DayPopTimestamp = stamp;
    data->DayPopCount -= 1;
    SaveData();
    return BattlePassPanel::Create(type);
  }
  if (IsEnding()) {
    // Marking the end lets ActivityEnded return true from now on.
    SetEndPop();
    EventSender::ScheduleEvent<BattlePassTimeEndEvent>(this);
    return BattlePassTipEnd::Create(type);
  }
  return nullptr;
}

}  // namespace escape
