#pragma once

namespace escape {

// The coin revive on offer: its price, and whether the tables offer one at all.
struct ReviveInfoGold {
  int GoldCount = 0;
  bool Enabled = false;
};

// The ad revive on offer: the ad revives left in this level (-1: unlimited).
struct ReviveInfoRewardAd {
  int RemainTimes = 0;
  bool Enabled = false;
};

}  // namespace escape
