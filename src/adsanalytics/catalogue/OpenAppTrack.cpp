/*
 * Records one opening of the app: it raises the stored counters, does the once-a-day work when the
 * day has changed, saves, and then sends the start events and user properties. The counters change
 * before they are reported, so the events carry the values that include this opening. The very
 * first opening also sets properties that are written once.
 */
#include "adsanalytics/catalogue/OpenAppTrack.h"

#include "adsanalytics/track/TrackEvent.h"
#include "framework/DateTime.h"
#include "framework/DateTimeFormat.h"
#include "framework/PrefsStorageManager.h"
#include "platform/core/WallClock.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/DB.h"
#include "playerdata/DBStoredRange.h"
#include "playerdata/GameUser.h"
#include "playerdata/UserInfo.h"
#include "playerdata/UserSetting.h"
#include "playerdata/UserTrack.h"

namespace escape {
namespace {

// The table holds the days before each month of a common year, and the leap day is added from
// March on: 1 March is 59 + 1 = 60 in 2023 and 61 in 2024. The month must be 1 to 12, as it
// indexes the table.
int DayOfYear(const DateTime& date) {
  static constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const int year = date.Year();
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDaysBeforeMonth[date.Month() - 1] + date.Day() + (leap && date.Month() > 2 ? 1 : 0);
}

const char* TrueFalse(bool value) {
  return value ? "true" : "false";
}

}  // namespace

void OpenAppTrack::Track() {
  UserTrack& track = DB::UserTrack();
  track.SetOpenAppCount(DBStoredRange::SaturatedSum(track.OpenAppCount(), 1));
  const DateTime utc_now =
      DateTime::FromMilliseconds(clock_.UtcNowMilliseconds(), DateTimeKind::Utc).value_or(DateTime());
  const DateTime local_now =
      DateTime::FromMilliseconds(clock_.LocalNowMilliseconds(), DateTimeKind::Local).value_or(DateTime());
  // The day changes at midnight UTC, while the stored times are local: at UTC+8, 01:00 on 5 March
  // is still 4 March here.
  const int today = DayOfYear(utc_now);
  if (today != track.LastLoginDay()) {
    // Filled only while empty, with the local midnight of that day: an opening at 14:30 on 5 March
    // 2024 stores 20240305000000.
    if (track.BuyInterval().empty()) {
      const DateTime midnight = DateTime::FromCalendar(local_now.Year(), local_now.Month(), local_now.Day(),
                                                       0, 0, 0, 0, DateTimeKind::Local)
                                    .value_or(local_now);
      track.SetBuyInterval(DateTimeFormat::Format(midnight, "yyyyMMddHHmmss"));
    }
    // Storing the day makes further openings on it skip this block, so PlayDays counts days and
    // not openings.
    track.SetLastLoginDay(today);
    track.SetPlayDays(DBStoredRange::SaturatedSum(track.PlayDays(), 1));
    events_.Track("LoginDaily_Firstday").AddParam("Day", track.PlayDays()).ToSend(true);
    track.SetPopNetworkBoxCount(0);
  }
  track.SetLoginTime(DateTimeFormat::Format(local_now, "yyyy-MM-dd HH:mm:ss"));
  // Writes the counters out before the start events below; with no store bound, the events are
  // still sent.
  if (platform::PreferenceStore* store = PrefsStorageManager::BoundStore()) {
    store->Save();
  }

  // Read after the increase above, so the first opening is 1, not 0.
  const bool first_open = track.OpenAppCount() == 1;
  const AnalyticsDeviceInfo device = events_.Context().DeviceInfo();
  events_.Track("Start_Login").AddParam("FirstBegin", first_open).AddIsNew().ToSend(true);
  events_.Track("User_Base_Information")
      .AddParam("AdFree", DB::GameUser().NoAd())
      .AddParam("UserId", DB::UserInfo().UserID())
      .AddParam("DeviceId", device.DeviceId)
      .AddParam("GameVersion", device.ApplicationVersion)
      .AddParam("OperatingSystem", device.OperatingSystem)
      .AddParam("DeviceModel", device.DeviceModel)
      .AddResourceVersion()
      .AddLevelIdAndIsNew()
      .ToSend(false);
  const UserSetting& setting = DB::UserSetting();
  // Sent at each opening, so these properties follow the latest state. Music and Sound both come
  // from the one combined setting.
  events_.Track("")
      .AddParam("LoginType", "app")
      .AddParam("OpenNum", track.OpenAppCount())
      .AddParam("PlayDays", track.PlayDays())
      .AddParam("NowVersion", device.ApplicationVersion)
      .AddParam("MaxLevel", DB::GameUser().Level())
      .AddParam("Music", TrueFalse(setting.MusicAndSound()))
      .AddParam("Sound", TrueFalse(setting.MusicAndSound()))
      .AddParam("Haptics", TrueFalse(setting.Vibrate()))
      .AddResourceVersion()
      .UserSet();
  // Set-once properties keep their first values, so they describe the first opening. The zone
  // offset goes out in hours: 28800 seconds give 8.
  if (first_open) {
    events_.Track("")
        .AddParam("LoginTime", track.LoginTime())
        .AddParam("GameVersion", device.ApplicationVersion)
        .AddParam("PhoneModel", device.DeviceModel)
        .AddParam("OSVersion", device.OperatingSystem)
        .AddParam("Local_Zone_Offset", clock_.ZoneOffsetSeconds() / 3600)
        .UserSetOnce();
    events_.LogCountTrigger(LogCountTriggerPointType::Login, 1);
  }
}

}  // namespace escape
