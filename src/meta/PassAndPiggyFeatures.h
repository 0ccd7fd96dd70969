#pragma once

namespace escape {

class PurchaseService;
class TrackEvent;

// The season pass and the piggy bank as the start-up brings them in: the scheduler's activities, and the
// seams the rewards, the stamina and the buy buttons reach them through. Their data is read by the feature
// managers' start-up step.
class PassAndPiggyFeatures {
 public:
  // Once, before the first load. Neither argument is owned; either may be null (no purchases, no analytics).
  static void Wire(PurchaseService* purchase_service, TrackEvent* track);
};

}  // namespace escape
