#pragma once

#include <cstdint>
#include <string_view>

#include "playerdata/DBField.h"
#include "playerdata/DBList.h"
#include "playerdata/DBRecord.h"

namespace escape {

// Ad reward box state; stored, but no feature reads it. Every assignment is stored at once.
class IGameAdRewardBox : public DBRecord {
 public:
  std::int64_t TimeStamp() const { return timeStamp_.Get(); }
  void SetTimeStamp(std::int64_t value) { timeStamp_.Set(value); }
  // By member name, as for an object field: a 64-bit number has no members, so every key is refused with an
  // error line and the value stays.
  bool SetTimeStamp(std::string_view key, const DBJsonValue& value) {
    return timeStamp_.SetMember(key, value);
  }
  int OpenLevel() const { return openLevel_.Get(); }
  void SetOpenLevel(int value) { openLevel_.Set(value); }
  DBList<int>& BoxIDList() { return boxIDList_; }
  const DBList<int>& BoxIDList() const { return boxIDList_; }

 protected:
  explicit IGameAdRewardBox(std::string_view db_name) : DBRecord(db_name) {}

  DBField<std::int64_t> timeStamp_{ass_, "timeStamp", 0};
  DBField<int> openLevel_{ass_, "openLevel", 0};
  DBList<int> boxIDList_{ass_, "boxIDList"};
};

class GameAdRewardBox final : public IGameAdRewardBox {
 public:
  static constexpr std::string_view kClassName = "GameAdRewardBox";
  explicit GameAdRewardBox(std::string_view db_name) : IGameAdRewardBox(db_name) {}
};

}  // namespace escape
