#pragma once

#include "framework/BattlePassType.h"
#include "framework/IEventSender.h"
#include "framework/Singleton.h"

namespace escape {

enum class GuidType { None = -1, GetFreeReward = 2, ShowProgress = 3, ShowBuyBox = 4, GuideEnd = 5 };

// The stage of the pass's first-time guide, in memory only: a guide cut short by a restart does not resume.
class BattlePassGuideManager final : public Singleton<BattlePassGuideManager>, public IEventSender {
 public:
  escape::BattlePassType BattlePassType() const { return battle_pass_type_; }
  bool IsGuiding() const { return is_guiding_; }
  GuidType GuideStage() const { return guide_stage_; }

  // GuideEnd gives the open panel its scrolling back and ends the guide; any other stage is posted.
  void SetGuideStage(escape::BattlePassType battle_pass_type, GuidType guide_stage);

 private:
  friend class Singleton<BattlePassGuideManager>;
  BattlePassGuideManager() = default;

  escape::BattlePassType battle_pass_type_ = escape::BattlePassType::Home;
  bool is_guiding_ = false;
  GuidType guide_stage_ = GuidType::None;
};

}  // namespace escape
