/*
 * Keeps the remaining energy ads in the stored player data and refills them when the local date
 * differs from that of the last refill. UpdateData either refills or leaves the counts, and both
 * ways end in CheckConfigChange, which fits them to the current quota. Spending goes through
 * UsePropAdCount, which reads and rewrites the same stored count.
 */
#include "adsanalytics/ads/AdCountManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/ConstGroups.h"
#include "framework/DateTime.h"
#include "framework/DateTimeFormat.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "playerdata/DB.h"
#include "playerdata/GameAdsData.h"

namespace escape {
namespace {

constexpr const char* kStampFormat = "yyyyMMddHHmmss";
constexpr int kUnlimited = 99999;

// A quota of 0 means there is nothing to spend, so UsePropAdCount leaves the stored count alone.
bool QuotaApplies() {
  return stamina_const::AdGetStaminaEachDay == -1 || stamina_const::AdGetStaminaEachDay > 0;
}

}  // namespace

void AdCountManager::UpdateData() {
  const std::optional<DateTime> now =
      DateTime::FromMilliseconds(clock_.LocalNowMilliseconds(), DateTimeKind::Local);
  if (!now) {
    platform::Log::Error("AdCountManager: local clock out of range");
    return;
  }
  GameAdsData& data = DB::GameAdsData();
  if (!data.AdCountLastUpdateTime().empty()) {
    const std::optional<DateTime> stamp =
        DateTimeFormat::Parse(data.AdCountLastUpdateTime(), kStampFormat, DateTimeKind::Local);
    // An unreadable stamp falls through to the refill, just as an empty one does, and is
    // overwritten there.
    if (!stamp) {
      platform::Log::Warning("AdCountManager: unreadable refill stamp ", data.AdCountLastUpdateTime());
    } else if (DateTimeFormat::Format(*stamp, "yyyyMMdd") == DateTimeFormat::Format(*now, "yyyyMMdd")) {
      CheckConfigChange();
      return;
    }
  }
  data.SetAdCountLastUpdateTime(DateTimeFormat::Format(*now, kStampFormat));
  const int quota = GetMaxPropAdCount(PropType::Energy);
  // A quota of 0 writes nothing here; the clamp below then takes a leftover count of 3 down to 0.
  if (quota > 0) {
    data.SetRemainAdBuyPropCount(PropType::Energy, quota);
  }
  CheckConfigChange();
}

void AdCountManager::CheckConfigChange() {
  GameAdsData& data = DB::GameAdsData();
  // This is a copy, because the loop writes to the stored counts it walks through.
  const auto stored = data.RemainAdBuyPropCount();
  for (const auto& [type, count] : stored) {
    const int quota = GetMaxPropAdCount(type);
    // With a quota of 5, a count of 8 becomes 5, 3 stays 3 and -2 becomes 5.
    const int clamped = count < 0 ? quota : std::min(count, quota);
    if (clamped != count) {
      data.SetRemainAdBuyPropCount(type, clamped);
    }
  }
}

int AdCountManager::GetMaxPropAdCount(PropType type) {
  if (type != PropType::Energy) {
    return 0;
  }
  return stamina_const::AdGetStaminaEachDay == -1 ? kUnlimited : stamina_const::AdGetStaminaEachDay;
}

int AdCountManager::GetSurplusPropAdCount(PropType type) {
  const auto& stored = DB::GameAdsData().RemainAdBuyPropCount();
  const auto found = stored.find(type);
  const int count = found == stored.end() ? 0 : found->second;
  platform::Log::Info("GetSurplusPropAdCount ", PropTypeName(type), " : ", count);
  return count;
}

void AdCountManager::UsePropAdCount(PropType type, int count) {
  if (type != PropType::Energy || !QuotaApplies()) {
    return;
  }
  // Stops at zero: 1 left minus 2 used gives 0, since a negative count would be turned into a full
  // quota by CheckConfigChange.
  DB::GameAdsData().SetRemainAdBuyPropCount(type, std::max(0, GetSurplusPropAdCount(type) - count));
}

}  // namespace escape
