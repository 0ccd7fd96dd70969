#pragma once

namespace escape {

// The row types of the store page. FreeGold, Prop, PopGift and PopPlusGift rows are never produced.
enum class StoreItemType {
  Blend = 0,
  FreeGold = 1,
  Ad = 2,
  Money = 3,
  Prop = 4,
  PopGift = 6,
  PopPlusGift = 7,
  BattlePass = 8,
};

}  // namespace escape
