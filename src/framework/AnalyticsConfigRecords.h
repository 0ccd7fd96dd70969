/*
 * Plain records for analytics rules and event names, with the SourceType numbers that choose a
 * rule's destination. Each record lists its members through a static Fields tuple of names and
 * member pointers, so generic code can handle every record type alike. Flags start false, numbers
 * zero and texts empty.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "framework/ConfigField.h"

namespace escape {

// Records of the analytics event codes and the ad-revenue and count-trigger logging rules.

// The rules' SourceType: the SDK a rule's event goes to.
constexpr int kFacebookLogSource = 1;
// The named numbers are not consecutive: 2 has no constant here, so do not treat SourceType as a
// dense index.
constexpr int kAppsflyerLogSource = 3;

struct CfgLogAdRevenue {
  int SourceType = 0;
  std::string EventName;
  // A float, so a decimal value such as 0.1 is stored rounded; avoid comparing it for exact
  // equality.
  float EventValue = 0.0f;
  bool Repeat = false;
  bool ContainIap = false;
  bool ContainAd = false;

  static constexpr auto Fields() {
    using R = CfgLogAdRevenue;
    return std::tuple{ConfigField("SourceType", &R::SourceType), ConfigField("EventName", &R::EventName),
                      ConfigField("EventValue", &R::EventValue), ConfigField("Repeat", &R::Repeat),
                      ConfigField("ContainIap", &R::ContainIap), ConfigField("ContainAd", &R::ContainAd)};
  }
};

struct CfgLogCountTriggerPoint {
  int SourceType = 0;
  int TriggerPoint = 0;
  std::string AllLog;
  std::string AllLogParamKey;
  std::string NumLog;
  std::string NumLogParamKey;
  bool NumLogCanRepeat = false;
  // A list, so a single rule can carry several counts; it is empty by default.
  std::vector<int> TriggerCount;

  static constexpr auto Fields() {
    using R = CfgLogCountTriggerPoint;
    return std::tuple{ConfigField("SourceType", &R::SourceType),
                      ConfigField("TriggerPoint", &R::TriggerPoint),
                      ConfigField("AllLog", &R::AllLog),
                      ConfigField("AllLogParamKey", &R::AllLogParamKey),
                      ConfigField("NumLog", &R::NumLog),
                      ConfigField("NumLogParamKey", &R::NumLogParamKey),
                      ConfigField("NumLogCanRepeat", &R::NumLogCanRepeat),
                      ConfigField("TriggerCount", &R::TriggerCount)};
  }
};

// Has the same layout as EventCodesFirebase but is a distinct type, so the compiler keeps the two
// sets of records apart.
struct EventCodesFacebook {
  std::string EventName;

  static constexpr auto Fields() {
    using R = EventCodesFacebook;
    // Even a single field is wrapped in a tuple, so code that walks the fields needs no special
    // case.
    return std::tuple{ConfigField("EventName", &R::EventName)};
  }
};

struct EventCodesFirebase {
  std::string EventName;

  static constexpr auto Fields() {
    using R = EventCodesFirebase;
    return std::tuple{ConfigField("EventName", &R::EventName)};
  }
};

struct FireBaseAdUpAdRevenue {
  std::string EventName;
  float EventValue = 0.0f;

  static constexpr auto Fields() {
    using R = FireBaseAdUpAdRevenue;
    // Both names also occur in CfgLogAdRevenue, but this record has no SourceType or flags.
    return std::tuple{ConfigField("EventName", &R::EventName), ConfigField("EventValue", &R::EventValue)};
  }
};

}  // namespace escape
