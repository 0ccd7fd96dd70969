/*
 * Turns a reported count into the analytics events configured for its trigger point. The table
 * rows are grouped by point on first use; each report then walks its group, sending the every-time
 * event first and the numbered event after its count and once-only checks. The names of once-only
 * events go into the player's LogCountTriggerPoint record, which later reports consult.
 */
#include "adsanalytics/trigger/CountTriggers.h"

#include <algorithm>
#include <string>

#include "adsanalytics/track/TrackEvent.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/LogCountTriggerPoint.h"

namespace escape {
namespace {

std::string_view TriggerPointName(LogCountTriggerPointType type) {
  switch (type) {
    case LogCountTriggerPointType::Login:
      return "Login";
    case LogCountTriggerPointType::AdRewardAD:
      return "AdRewardAD";
    case LogCountTriggerPointType::InsertionADs:
      return "InsertionADs";
    case LogCountTriggerPointType::Level:
      return "Level";
    case LogCountTriggerPointType::Hammer:
      return "Hammer";
    case LogCountTriggerPointType::Revival:
      return "Revival";
    case LogCountTriggerPointType::Fail:
      return "Fail";
  }
  return "";
}

// Replaces each "{0}" with the number: "Level_{0}" with 10 gives "Level_10". The search resumes
// after the inserted digits, and a pattern without the mark is returned unchanged.
std::string NumberedName(const std::string& pattern, int number) {
  std::string name = pattern;
  const std::string number_text = std::to_string(number);
  for (std::size_t at = name.find("{0}"); at != std::string::npos;
       at = name.find("{0}", at + number_text.size())) {
    name.replace(at, 3, number_text);
  }
  return name;
}

}  // namespace

// The empty map is created first, so a table without rows still counts as grouped. The rows are
// copied, so later table changes need another call.
void CountTriggers::InitLogCountTriggerPointDic() {
  rows_by_point_.emplace();
  for (const CfgLogCountTriggerPoint& row : tables_.CountTriggerRows()) {
    (*rows_by_point_)[row.TriggerPoint].push_back(row);
  }
}

void CountTriggers::LogCountTrigger(LogCountTriggerPointType type, int number) {
  if (!rows_by_point_) {
    InitLogCountTriggerPointDic();
  }
  const auto group = rows_by_point_->find(static_cast<int>(type));
  if (group == rows_by_point_->end()) {
    platform::Log::Error("LogCountTrigger no find this type config: ", TriggerPointName(type));
    return;
  }
  LogCountTriggerPoint& record = DB::LogCountTriggerPoint();
  for (const CfgLogCountTriggerPoint& row : group->second) {
    if (!row.AllLog.empty()) {
      TrackEventBuilder event = events_.Track(row.AllLog);
      if (!row.AllLogParamKey.empty()) {
        event.AddParam(row.AllLogParamKey, number);
      }
      event.ToSendAF();
    }
    // The number must equal a listed count: with counts 1, 5 and 10, a report of 5 passes and 6
    // does not, and a count that was jumped over is not made up later.
    if (row.NumLog.empty() ||
        std::find(row.TriggerCount.begin(), row.TriggerCount.end(), number) == row.TriggerCount.end()) {
      continue;
    }
    const std::string name = NumberedName(row.NumLog, number);
    // The key holds the finished name, so each count is remembered separately: source type 1 with
    // "Hammer_{0}" and number 5 gives "1_Hammer_5".
    const std::string key = std::to_string(row.SourceType) + "_" + name;
    if (!row.NumLogCanRepeat && record.LogNames().Contains(key)) {
      continue;
    }
    TrackEventBuilder event = events_.Track(name);
    if (!row.NumLogParamKey.empty()) {
      event.AddParam(row.NumLogParamKey, number);
    }
    if (row.SourceType == kFacebookLogSource) {
      event.ToFacebook();
    } else if (row.SourceType == kAppsflyerLogSource) {
      event.ToSendAF();
    }
    if (!row.NumLogCanRepeat) {
      record.LogNames().Add(key, true);
    }
  }
}

}  // namespace escape
