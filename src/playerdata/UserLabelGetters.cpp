/*
 * Computes the labels that the segmentation filters read, turning player records, stored
 * preferences and constants into UserLabelValue results. Fetch hands the getter table to the label
 * manager, which runs it and stores each result under its field. The status log and
 * RefreshUserLabels then have the manager pick a rule from those labels. Campaign, percentage,
 * organic flag and media source live in the preference store, so setting one alters its label only
 * at the next fetch.
 */
#include "playerdata/UserLabelGetters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "framework/DateTimeFormat.h"
#include "framework/PrefsStorageManager.h"
#include "framework/TimeTool.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/system/BlankText.h"
#include "playerdata/AppStoreReviewMode.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"
#include "playerdata/GiftStalls.h"
#include "playerdata/UserLabelGetCountry.h"
#include "playerdata/UserTrack.h"

namespace escape {
namespace {

constexpr const char* kCampaignKey = "UserGroup.Campaign";
constexpr const char* kPercentageKey = "UserGroup.Percentage";
constexpr const char* kOrganicKey = "UserGroup.Organic";
constexpr const char* kMediaSourceKey = "UserGroup.MediaSource";
// The region of the "en-US" culture fixed at start-up.
constexpr const char* kCultureRegion = "US";
// Upper bound of the no_paid label: an offer taken 45 days ago still gives 30, so filters cannot
// tell longer gaps apart.
constexpr int kMostNoPaidDays = 30;

std::string Lowered(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An absent text becomes the monostate alternative, not an empty string, so
// TryGetLabel<std::string> returns false for it.
UserLabelValue TextOrNone(bool present, std::string text) {
  return present ? UserLabelValue(std::move(text)) : UserLabelValue();
}

}  // namespace

const std::vector<UserLabelGetter>& UserLabelGetters::Getters() {
  // Built on the first call and kept until the process ends, so the span that Fetch passes on
  // stays valid. On an empty label set this order also becomes the order of the stored labels.
  static const std::vector<UserLabelGetter> getters{
      {"region", &GetRegionLabel},
      {"purchase_points", &GetPurchasePointsLabel},
      {"total_purchase_points", &GetTotalPurchasePointsLabel},
      {"paid", &GetPaidLabel},
      {"no_paid", &GetNoPaidLabel},
      {"cost_value", &GetCostLevelLabel},
      {"revive_time", &GetReviveTimeLabel},
      {"cost_times", &GetCostTimeLabel},
      {"pass_level", &GetPassLevelLabel},
      {"platform", &GetPlatformLabel},
      {"adfree", &GetAdFreeLabel},
      {"campaign", &GetCampaignLabel},
      {"percentage", &GetPercentageLabel},
      {"organic", &GetOrganicLabel},
      {"media_source", &GetMediaSourceLabel},
      {"gm_pass", &GetGMModelPass},
  };
  return getters;
}

void UserLabelGetters::Fetch() {
  UserLabelManager::Instance().FetchLabels(Getters());
  // The status log also refreshes the matched rule, so Fetch alone can already change which
  // configuration files are replaced.
  DebugUserLabelStatus();
}

void UserLabelGetters::DebugUserLabelStatus() {
  UserLabelManager& manager = UserLabelManager::Instance();
  // A field that was not fetched and a field holding none both print as empty text.
  const auto text_of = [&manager](const std::string& field) {
    const UserLabelValue* value = manager.GetFieldValue(field);
    return value != nullptr ? UserLabels::ValueText(*value) : std::string();
  };
  platform::Log::Info("=== 用户分层调试信息 ===");
  platform::Log::Info("Platform: ", text_of("platform"));
  platform::Log::Info("Paid: ", text_of("paid"));
  platform::Log::Info("IsSubscriber: ", DB::GameUser().IsSubscriber() ? "True" : "False");
  platform::Log::Info("Organic: ", text_of("organic"));
  // Picks the rule from the current labels before reading it; otherwise the log could show the
  // rule of an earlier fetch.
  manager.RefreshMatchedRule();
  if (const UserRule* rule = manager.MatchedRule()) {
    platform::Log::Info("匹配到规则: ", rule->Name());
  } else {
    platform::Log::Info("未匹配到任何规则");
  }
  platform::Log::Info("所有用户标签:");
  for (const auto& [key, value] : manager.Labels().Labels()) {
    platform::Log::Info("  ", key, ": ", UserLabels::ValueText(value));
  }
  platform::Log::Info("=== 调试信息结束 ===");
}

void UserLabelGetters::RefreshUserLabels() {
  Fetch();
  UserLabelManager::Instance().RefreshMatchedRule();
  DebugUserLabelStatus();
}

std::string UserLabelGetters::Campaign() {
  return PrefsStorageManager::GetString(kCampaignKey, "");
}

void UserLabelGetters::SetCampaign(const std::string& campaign) {
  // A blank campaign may be stored, but it leaves the slot open for a later one; after a non-blank
  // campaign, further calls change nothing.
  if (platform::IsBlank(Campaign())) {
    PrefsStorageManager::SetString(kCampaignKey, campaign);
  }
}

std::string UserLabelGetters::Percentage() {
  std::string stored = PrefsStorageManager::GetString(kPercentageKey, "");
  if (!stored.empty()) {
    return stored;
  }
  platform::Engine* engine = platform::Engine::Current();
  // Throws before anything is stored, so a later call with an engine can still draw. During a
  // fetch the manager catches this and stores none for the label; direct callers have to handle it
  // themselves.
  if (engine == nullptr) {
    throw std::logic_error("no engine to draw the percentage bucket");
  }
  // A draw of 7 gives 5 * 7 = 35 and the text "Per-35", which the label getter lowers to "per-35".
  // Storing it at once keeps the player in the same bucket on later calls.
  stored = "Per-" + std::to_string(5 * engine->GetRandom().UniformInt(1, 20));
  PrefsStorageManager::SetString(kPercentageKey, stored);
  return stored;
}

bool UserLabelGetters::Organic() {
  // A missing key reads as 0, so a player counts as not organic until SetOrganic(true) is called.
  return PrefsStorageManager::GetInt(kOrganicKey, 0) == 1;
}

void UserLabelGetters::SetOrganic(bool organic) {
  PrefsStorageManager::SetInt(kOrganicKey, organic ? 1 : 0);
}

std::string UserLabelGetters::MediaSource() {
  return PrefsStorageManager::GetString(kMediaSourceKey, "");
}

void UserLabelGetters::SetMediaSource(const std::string& media_source) {
  PrefsStorageManager::SetString(kMediaSourceKey, media_source);
}

UserLabelValue UserLabelGetters::GetRegionLabel() {
  // Tries the stored answer first, then the lookup that can fall back to the phone's code, then
  // the fixed region, so the label is a non-empty text even before the game service has answered.
  if (std::string country = UserLabelGetCountry::CountryCode(); !country.empty()) {
    return country;
  }
  if (std::string country = UserLabelGetCountry::GetCountryCode(); !country.empty()) {
    return country;
  }
  return std::string(kCultureRegion);
}

UserLabelValue UserLabelGetters::GetPurchasePointsLabel() {
  return DB::GiftStalls().PurchasePoint();
}

UserLabelValue UserLabelGetters::GetTotalPurchasePointsLabel() {
  return DB::GiftStalls().TotalPurchasePoint();
}

UserLabelValue UserLabelGetters::GetPaidLabel() {
  // Goes by the subscriber state alone; offers taken show up in cost_value and cost_times instead.
  return TextOrNone(DB::GameUser().IsSubscriber(), "paid");
}

UserLabelValue UserLabelGetters::GetNoPaidLabel() {
  const std::string buy_interval = DB::UserTrack().BuyInterval();
  if (buy_interval.empty()) {
    return 0;
  }
  const auto bought = DateTimeFormat::Parse(buy_interval, TimeTool::kFullFormat, DateTimeKind::Local);
  if (!bought) {
    platform::Log::Error("user labels: BuyInterval \"", buy_interval, "\" is not a yyyyMMddHHmmss time");
    return 0;
  }
  const DateTime now = TimeTool::Now();
  // Counting up to today's midnight instead of the present moment keeps the label unchanged
  // throughout the day.
  const auto midnight =
      DateTime::FromCalendar(now.Year(), now.Month(), now.Day(), 0, 0, 0, 0, DateTimeKind::Local);
  // Bought on 10 May at 15:00 and read on 12 May, the gap to midnight is 33 hours, which truncates
  // to 1 day. An offer taken today lies after midnight, and the negative part-day truncates to 0.
  const std::int64_t days =
      (midnight->MillisecondsSince1970() - bought->MillisecondsSince1970()) / DateTime::kMillisecondsPerDay;
  // The lower bound catches a stored time on a later date, as after the clock was set back.
  // Clamping in 64 bits comes before the cast, so the int cannot overflow.
  return static_cast<int>(std::clamp<std::int64_t>(days, 0, kMostNoPaidDays));
}

UserLabelValue UserLabelGetters::GetCostLevelLabel() {
  // Whole units only: 4.99 gives 4. The cast stores the int alternative, so a filter asking for a
  // float finds no match.
  return static_cast<int>(std::floor(DB::UserTrack().PayTotalMoney()));
}

UserLabelValue UserLabelGetters::GetReviveTimeLabel() {
  return DB::GameUser().ResurrectionTimes();
}

UserLabelValue UserLabelGetters::GetCostTimeLabel() {
  return DB::UserTrack().BuyNum();
}

UserLabelValue UserLabelGetters::GetPassLevelLabel() {
  return DB::GameUser().Level();
}

UserLabelValue UserLabelGetters::GetPlatformLabel() {
  return std::string("android");
}

UserLabelValue UserLabelGetters::GetAdFreeLabel() {
  return TextOrNone(DB::GameUser().NoAd(), "ad_free");
}

UserLabelValue UserLabelGetters::GetCampaignLabel() {
  // Without a campaign the label is an empty text, not none, unlike the media source label.
  return Campaign();
}

UserLabelValue UserLabelGetters::GetPercentageLabel() {
  return Lowered(Percentage());
}

UserLabelValue UserLabelGetters::GetOrganicLabel() {
  return TextOrNone(Organic(), "organic");
}

UserLabelValue UserLabelGetters::GetMediaSourceLabel() {
  std::string media_source = MediaSource();
  // Tested before the call because argument evaluation order is unspecified: the move could
  // otherwise empty the string before it is checked.
  const bool present = !media_source.empty();
  return TextOrNone(present, std::move(media_source));
}

UserLabelValue UserLabelGetters::GetGMModelPass() {
  return AppStoreReviewMode::IsOn() ? 1 : 0;
}

}  // namespace escape
