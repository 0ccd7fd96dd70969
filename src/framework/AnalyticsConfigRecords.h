#pragma once

#include <string>
#include <vector>

namespace escape {

class ConfigRecordReader;

// Records of the analytics event codes and the ad-revenue and count-trigger logging rules.

struct CfgLogAdRevenue {
  int SourceType = 0;
  std::string EventName;
  float EventValue = 0.0f;
  bool Repeat = false;
  bool ContainIap = false;
  bool ContainAd = false;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct CfgLogCountTriggerPoint {
  int SourceType = 0;
  int TriggerPoint = 0;
  std::string AllLog;
  std::string AllLogParamKey;
  std::string NumLog;
  std::string NumLogParamKey;
  bool NumLogCanRepeat = false;
  std::vector<int> TriggerCount;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct EventCodesFacebook {
  std::string EventName;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct EventCodesFirebase {
  std::string EventName;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct FireBaseAdUpAdRevenue {
  std::string EventName;
  float EventValue = 0.0f;

  void ReadFrom(const ConfigRecordReader& reader);
};

}  // namespace escape
