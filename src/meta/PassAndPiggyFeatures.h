#pragma once

namespace escape {

class PurchaseService;
class TrackEvent;

// The season pass and the piggy bank as the start-up brings them in: the scheduler's activities and groups,
// the bank's data, and the seams the rewards, the stamina and the buy buttons reach them through.
class PassAndPiggyFeatures {
 public:
  // With the feature managers' data, after the configuration and the catalogue are loaded, and again after
  // a configuration reload. Neither argument is owned; either may be null (no purchases, no analytics).
  static void InitData(PurchaseService* purchase_service, TrackEvent* track);
};

}  // namespace escape
