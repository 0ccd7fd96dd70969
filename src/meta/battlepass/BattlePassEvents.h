#pragma once

#include "framework/BattlePassType.h"
#include "framework/EventBase.h"

namespace escape {

// The pass offer was taken.
class BattlePassBoughtEv : public EventBase<> {};
// The end tip of an ended issue is about to open.
class BattlePassTimeEndEvent : public EventBase<> {};
// One cell's reward was claimed.
class BattlePassGotRewardEvent : public EventBase<BattlePassType> {};
// Every claimable reward was claimed at once.
class BattlePassGotAllRewardEvent : public EventBase<BattlePassType> {};
// The first-time guide moved to another stage.
class BattlePassGuideUpdateEvent : public EventBase<BattlePassType> {};
// The pass panel was closed.
class BattlePassPanelCloseEvent : public EventBase<BattlePassType> {};

}  // namespace escape
