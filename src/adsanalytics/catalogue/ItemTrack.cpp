/*
 * Turns each change of a bag count into user properties and then an event chosen by the item's
 * type and the direction of the change. Bag events arrive through the subscription made by Init,
 * while grants of unlimited energy time come in by a direct call. Both routes report energy time
 * from the cached amount, so CacheEnergyTime has to run before them.
 */
#include "adsanalytics/catalogue/ItemTrack.h"

#include "adsanalytics/track/TrackEvent.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"

namespace escape {

void ItemTrack::Init() {
  // Without this a second Init would add a second listener and send each change twice.
  subscriber_.Dispose();
  subscriber_.AddListen(this, &ItemTrack::OnTrackUpdateItem);
}

void ItemTrack::OnTrackUpdateItem(const GameBag::PropCountChangeEvent& event) {
  TrackUpdateItem(event.Type(), event.OldCount(), event.NewCount(), event.TriggerPlace(), event.DillId());
}

void ItemTrack::TrackUpdateItem(PropType type, int old_count, int new_count, const std::string& place,
                                const std::string& dill_id) {
  if (old_count == new_count) {
    return;
  }
  const std::string name(PropTypeName(type));
  const bool went_down = new_count < old_count;
  // The property takes the new total itself, on a rise and a fall alike.
  events_.Track("").AddParam(name, new_count).UserSet();
  // Spending also adds up in a running property: a fall from 500 to 380 adds 120. Money is
  // labelled with the place of the change, the other two types with a fixed text.
  if (went_down && (type == PropType::Money || type == PropType::StationPlus || type == PropType::UFO)) {
    const std::string kind = type == PropType::StationPlus ? "Stationplus"
                             : type == PropType::UFO       ? "BuyUFO"
                                                           : place;
    events_.Track("").AddParam("Use" + name + "Num", old_count - new_count).AddParam("Type", kind).UserAdd();
  }
  const std::string deal = dill_id.empty() ? "None" : dill_id;
  if (type == PropType::Money) {
    if (went_down) {
      events_.Track("Coins_Use")
          .AddParam("CoinNum", old_count - new_count)
          .AddParam("Type", place)
          .AddResourceVersion()
          .AddLevelIdAndIsNew()
          .ToSend(false);
    } else {
      events_.Track("Coins_Get")
          .AddParam("CoinNum", new_count - old_count)
          .AddParam("Type", place)
          .AddParam("Dill_ID", deal)
          .AddResourceVersion()
          .AddLevelIdAndIsNew()
          .AddLevelType()
          .ToSend(false);
    }
    return;
  }
  if (type == PropType::Energy) {
    if (went_down) {
      // Reports what is left in the bag, not the amount taken; the gain below reports the
      // difference instead.
      events_.Track("Deduct_Energy")
          .AddParam("Remaining_energy", DB::GameBag().GetPropCount(PropType::Energy))
          .AddLevelIdAndIsNew()
          .AddResourceVersion()
          .ToSend(false);
    } else {
      events_.Track("Get_Energy")
          .AddParam("Type", place)
          .AddParam("EnergyType", "Num")
          .AddParam("EnergyCount", new_count - old_count)
          .AddParam("Dill_ID", deal)
          .AddLevelIdAndIsNew()
          .AddResourceVersion()
          .ToSend(false);
    }
    return;
  }
  if (type == PropType::EnergyTime) {
    // The amount comes from the cache, not from the counts. There is no return here, so the change
    // also goes on to the item events below.
    SendEnergyTime(place, deal);
    platform::Log::Error("Get_EnergyTime========");
  }
  if (went_down) {
    // A use carries no amount, whereas a gain reports the difference: 2 to 5 sends 3.
    events_.Track("Item_Use")
        .AddParam("ItemType", name)
        .AddParam("UseType", place)
        .AddResourceVersion()
        .AddLevelIdAndIsNew()
        .ToSend(false);
  } else {
    events_.Track("Item_Get")
        .AddParam("ItemNum", new_count - old_count)
        .AddParam("ItemType", name)
        .AddParam("Type", place)
        .AddParam("UseType", "Num")
        .AddParam("Dill_ID", deal)
        .AddResourceVersion()
        .AddLevelIdAndIsNew()
        .AddLevelType()
        .ToSend(false);
  }
}

void ItemTrack::OnStaminaUnlimitedTimeAdd(RewardSource source, const std::string& dill_id) {
  // The source's name fills the same role as the place of a bag change.
  SendEnergyTime(std::string(RewardSourceName(source)), dill_id);
}

void ItemTrack::SendEnergyTime(const std::string& place, const std::string& dill_id) {
  // Sending leaves the cached amount as it is, so a later event repeats it until a new one is
  // cached; before the first it is 0.
  events_.Track("Get_Energy")
      .AddParam("EnergyCount", energy_time_cache_)
      .AddParam("EnergyType", "Time")
      .AddParam("Type", place)
      .AddParam("Dill_ID", dill_id)
      .AddResourceVersion()
      .AddLevelIdAndIsNew()
      .ToSend(false);
}

}  // namespace escape
