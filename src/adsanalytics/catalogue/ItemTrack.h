#pragma once

#include <string>

#include "framework/EventListener.h"
#include "framework/RewardSource.h"
#include "playerdata/GameBag.h"
#include "playerdata/PropType.h"

namespace escape {

class TrackEvent;

// Turns bag changes into the item, coin and energy events and the bag's user properties.
class ItemTrack {
 public:
  explicit ItemTrack(TrackEvent& events) : events_(events) {}

  // Subscribes to the bag's changes, replacing earlier subscriptions.
  void Init();
  void Dispose() { subscriber_.Dispose(); }
  void OnTrackUpdateItem(const GameBag::PropCountChangeEvent& event);
  // Unchanged counts send nothing; `place` is the RewardSource name of the change.
  void TrackUpdateItem(PropType type, int old_count, int new_count, const std::string& place,
                       const std::string& dill_id);
  // Unlimited energy time granted (the stamina subsystem calls it).
  void OnStaminaUnlimitedTimeAdd(RewardSource source, const std::string& dill_id);
  // The amount of unlimited-energy time the energy-time events report.
  void CacheEnergyTime(int value) { energy_time_cache_ = value; }

 private:
  void SendEnergyTime(const std::string& place, const std::string& dill_id);

  TrackEvent& events_;
  EventListener subscriber_;
  int energy_time_cache_ = 0;
};

}  // namespace escape
