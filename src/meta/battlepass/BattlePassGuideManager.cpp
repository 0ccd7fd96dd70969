/*
 * Records the guide's stage and announces each new one; the guide nodes read it back from here.
 */
#include "meta/battlepass/BattlePassGuideManager.h"

#include "framework/EventSender.h"
#include "meta/battlepass/BattlePassEvents.h"
#include "meta/battlepass/BattlePassPanel.h"

namespace escape {

void BattlePassGuideManager::SetGuideStage(escape::BattlePassType battle_pass_type, GuidType guide_stage) {
  if (guide_stage == GuidType::GuideEnd) {
    if (BattlePassPanel* panel = BattlePassPanel::Instance()) {
      panel->SetScrollEnable(true);
    }
    // The last stage stays in guide_stage_, so IsGuiding tells whether a guide runs.
    is_guiding_ = false;
    return;
  }
  battle_pass_type_ = battle_pass_type;
  guide_stage_ = guide_stage;
  is_guiding_ = true;
  EventSender::ScheduleEvent<BattlePassGuideUpdateEvent>(this, battle_pass_type);
}

}  // namespace escape
