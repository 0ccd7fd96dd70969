/*
 * Changes, stores and reloads the number of each prop the player holds. ModifyCount works out the
 * new count, commits it together with the spending totals, then posts events carrying the counts
 * before and after. SetPropCount updates both the map in memory and the type's own key;
 * ReadLocalData rebuilds the map from those keys and WriteLocalData writes them again.
 */
#include "playerdata/GameBag.h"

#include <algorithm>
#include <limits>

#include "framework/ConstGroups.h"
#include "framework/EventSender.h"
#include "framework/PrefsStorageManager.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/DBCorruptEntry.h"
#include "playerdata/DBStoredRange.h"
#include "playerdata/DBTransaction.h"

namespace escape {

namespace {

int Entry(const std::map<std::string, int>& map, std::string_view name) {
  const auto found = map.find(std::string(name));
  return found == map.end() ? 0 : found->second;
}

}  // namespace

int GameBag::GetPropCount(PropType type) const {
  return Entry(Props(), PropTypeName(type));
}

int GameBag::GetPropUsedCount(PropType type) const {
  return Entry(UsedPropsCount(), PropTypeName(type));
}

int GameBag::GetPropUsedTotalCount(PropType type) const {
  return Entry(UsedPropsTotalCount(), PropTypeName(type));
}

int GameBag::ModifyCount(PropType type, int count, bool is_update, RewardSource trigger_place,
                         std::string_view dill_id) {
  if (!IsPropType(type)) {
    platform::Log::Error("GameBag.ModifyCount: ", static_cast<int>(type),
                         " is not a prop type, nothing changes");
    return 0;
  }
  const std::string name(PropTypeName(type));
  const int old_count = GetPropCount(type);
  int new_count = DBStoredRange::SaturatedSum(old_count, count);
  if (type == PropType::Energy && count > 0) {
    // A gain may stop at the limit, but a count already above it (from a reward) must not fall.
    const int ceiling = energy_ceiling_ != nullptr ? energy_ceiling_->GetMaxStaminaUpperLimit()
                                                   : stamina_const::MaxStaminaUpperLimit;
    // With a ceiling of 5, a count of 3 gaining 4 is capped from 7 to 5, while a count of 8
    // gaining 1 is capped to 5 and then restored to 8.
    const int capped = std::min(std::max(new_count, 0), ceiling);
    new_count = std::max(old_count, capped);
  }
  int total_used = GetPropUsedTotalCount(type);
  // Taken from the final count, so it is positive only when the count really fell: going from 3 to
  // -2 counts as 5 spent.
  const int spent = old_count - new_count;
  {
    // The scope ends before any event is posted, so listeners find the count and totals already
    // committed.
    DBTransaction transaction;
    if (spent > 0) {
      total_used = DBStoredRange::SaturatedSum(total_used, spent);
      SetUsedPropsTotalCount(name, total_used);
      usedPropsCount_.Change([&](std::map<std::string, int>& used) {
        // The first spend of a type finds no entry, and the lookup creates one at 0.
        used[name] = DBStoredRange::SaturatedSum(used[name], spent);
      });
    }
    SetPropCount(type, new_count);
  }
  if (new_count < 0) {
    platform::Log::Warning("GameBag.ModifyCount: ", name, " goes below 0 (", old_count, " ", count, " -> ",
                           new_count, ") from ", RewardSourceName(trigger_place));
  }
  if (spent > 0 && type == PropType::StationPlus && analytics_ != nullptr) {
    analytics_->FB_Adjust_Hint(total_used);
    analytics_->LogCountTrigger(LogCountTriggerPointType::Hammer, total_used);
  }
  EventSender::ScheduleEvent<PropCountChangeEvent>(this, type, old_count, new_count, total_used,
                                                   RewardSourceName(trigger_place), std::string(dill_id));
  // Passes the change that took effect, not the requested one: a gain of 4 cut to 2 by the ceiling
  // must announce 3 to 5, not 3 to 7.
  if (is_update) {
    UpdateModified(type, old_count, new_count - old_count);
  }
  return old_count;
}

void GameBag::SetPropCount(PropType type, int count) {
  const std::string name(PropTypeName(type));
  props_.Change([&](std::map<std::string, int>& props) { props[name] = count; });
  // The props field is declared with store type None, so changing the map alone would not persist
  // the count; this writes the type's own key.
  ass_.ForceSave(PropKeyPart(type), count);
}

int GameBag::UpdateModified(PropType type, int old_count, int count) {
  const int new_count = DBStoredRange::SaturatedSum(old_count, count);
  EventSender::ScheduleEvent<UpdateModifiedPropCountEvent>(this, type, old_count, new_count);
  return new_count;
}

void GameBag::UpdateModified(PropType type) {
  UpdateModified(type, GetPropCount(type), 0);
}

void GameBag::ReadLocalData() {
  IGameBag::ReadLocalData();
  platform::PreferenceStore* store = PrefsStorageManager::BoundStore();
  std::map<std::string, int> props = Props();
  for (PropType type : kAllPropTypes) {
    const std::string name(PropTypeName(type));
    // A type missing from the map gets an entry of 0 here, so after loading every prop type has
    // one.
    int& count = props[name];
    const std::string key = ass_.DBName() + "." + PropKeyPart(type);
    const std::optional<platform::PreferenceKind> kind =
        store != nullptr ? DBCorruptEntry::ReadableKind(*store, key) : std::nullopt;
    // Only an int is read, and a negative one, which an overspend can store, is brought up to 0. A
    // value of another kind is set aside and the count stays as it was, as it does when there is
    // no key or no store.
    if (kind == platform::PreferenceKind::Int) {
      count = DBStoredRange::Clamp(key, PrefsStorageManager::GetInt(key, count), 0,
                                   std::numeric_limits<int>::max());
    } else if (kind) {
      DBCorruptEntry::KeepAside(*store, key);
    }
  }
  props_.Set(std::move(props));
}

void GameBag::WriteLocalData() const {
  IGameBag::WriteLocalData();
  for (PropType type : kAllPropTypes) {
    const auto found = Props().find(std::string(PropTypeName(type)));
    // A type without an entry gets no key, rather than a stored 0.
    if (found != Props().end()) {
      ass_.ForceSave(PropKeyPart(type), found->second);
    }
  }
}

void GameBag::DeleteLocalData() const {
  for (PropType type : kAllPropTypes) {
    PrefsStorageManager::DeleteKey(ass_.DBName() + "." + PropKeyPart(type));
  }
}

std::string GameBag::GetSpriteByPropID(PropType type) {
  return "PropIcon/Prop_" + std::to_string(static_cast<int>(type));
}

std::string GameBag::GetMoneySpritePath(int value) {
  const OrderedIntMap<std::string>& coin_gap = common_const::CoinGap;
  if (coin_gap.empty()) {
    platform::Log::Warning("GameBag.GetMoneySpritePath: common_const.CoinGap is empty");
    return {};
  }
  // Fallback for values above every amount. With amounts 10, 50 and 100, a value of 60 returns the
  // path for 100, and so does 500. File order matters: if 100 came first, a value of 5 would also
  // return its path.
  const auto* largest = &coin_gap.front();
  for (const auto& entry : coin_gap) {
    if (entry.first >= value) {
      return entry.second;
    }
    if (entry.first > largest->first) {
      largest = &entry;
    }
  }
  return largest->second;
}

// Gives the key without the record name, such as "props.Energy". ForceSave takes it in this form,
// while direct store calls must put DBName and a dot in front.
std::string GameBag::PropKeyPart(PropType type) {
  return "props." + std::string(PropTypeName(type));
}

}  // namespace escape
