#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "playerdata/DBField.h"
#include "playerdata/DBList.h"
#include "playerdata/DBRecord.h"

namespace escape {

// Analytics count triggers already sent. Every assignment is stored at once.
class ILogCountTriggerPoint : public DBRecord {
 public:
  DBList<std::string>& LogNames() { return logNames_; }
  const DBList<std::string>& LogNames() const { return logNames_; }
  const std::map<std::string, float>& AdRevenue() const { return adRevenue_.Get(); }
  void SetAdRevenue(std::map<std::string, float> value) { adRevenue_.Set(std::move(value)); }
  // Sets one entry and stores the whole map.
  void SetAdRevenue(const std::string& key, float value) {
    adRevenue_.Change([&](std::map<std::string, float>& map) { map[key] = value; });
  }
  DBList<std::string>& AdRevenueLogNames() { return adRevenueLogNames_; }
  const DBList<std::string>& AdRevenueLogNames() const { return adRevenueLogNames_; }
  int LevelFailCount() const { return levelFailCount_.Get(); }
  void SetLevelFailCount(int value) { levelFailCount_.Set(value); }

 protected:
  explicit ILogCountTriggerPoint(std::string_view db_name) : DBRecord(db_name) {}

  // The one-time count events already sent, each as its source type number, "_" and its event name.
  DBList<std::string> logNames_{ass_, "logNames", {DBStoreType::Permanent, DBPutType::Remote, {}}};
  // Accumulated revenue per key for the revenue thresholds.
  DBField<std::map<std::string, float>> adRevenue_{
      ass_, "adRevenue", {}, {DBStoreType::Permanent, DBPutType::Remote, {}}};
  // Revenue events already sent.
  DBList<std::string> adRevenueLogNames_{
      ass_, "adRevenueLogNames", {DBStoreType::Permanent, DBPutType::Remote, {}}};
  DBField<int> levelFailCount_{ass_, "levelFailCount", 0, {DBStoreType::Permanent, DBPutType::Remote, {}}};
};

class LogCountTriggerPoint final : public ILogCountTriggerPoint {
 public:
  static constexpr std::string_view kClassName = "LogCountTriggerPoint";
  explicit LogCountTriggerPoint(std::string_view db_name) : ILogCountTriggerPoint(db_name) {}
};

}  // namespace escape
