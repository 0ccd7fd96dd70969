#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "playerdata/DBField.h"
#include "playerdata/DBRecord.h"

namespace escape {

// Ad revenue totals of the analytics ad-impression event. Every assignment is stored at once.
class IFirebaseLogEvent : public DBRecord {
 public:
  const std::map<std::string, float>& AdValue() const { return adValue_.Get(); }
  void SetAdValue(std::map<std::string, float> value) { adValue_.Set(std::move(value)); }
  // Sets one entry and stores the whole map.
  void SetAdValue(const std::string& key, float value) {
    adValue_.Change([&](std::map<std::string, float>& map) { map[key] = value; });
  }

 protected:
  explicit IFirebaseLogEvent(std::string_view db_name) : DBRecord(db_name) {}

  // Ad revenue accumulated per key by the analytics ad-impression event.
  DBField<std::map<std::string, float>> adValue_{
      ass_, "adValue", {}, {DBStoreType::Permanent, DBPutType::Remote, {}}};
};

class FirebaseLogEvent final : public IFirebaseLogEvent {
 public:
  static constexpr std::string_view kClassName = "FirebaseLogEvent";
  explicit FirebaseLogEvent(std::string_view db_name) : IFirebaseLogEvent(db_name) {}
};

}  // namespace escape
