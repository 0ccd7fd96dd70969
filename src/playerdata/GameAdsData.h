#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "playerdata/DBField.h"
#include "playerdata/DBRecord.h"
#include "playerdata/PropType.h"

namespace escape {

// Ad counters; the only record whose save names differ from its field names. Every assignment is stored at
// once.
class IGameAdsData : public DBRecord {
 public:
  int RevivalAdTimes() const { return revivalAdTimes_.Get(); }
  void SetRevivalAdTimes(int value) { revivalAdTimes_.Set(value); }
  int BuyHintAdTimes() const { return buyHintAdTimes_.Get(); }
  void SetBuyHintAdTimes(int value) { buyHintAdTimes_.Set(value); }
  const std::string& AdFreeGoldUtcTime() const { return adFreeGoldUtcTime_.Get(); }
  void SetAdFreeGoldUtcTime(std::string value) { adFreeGoldUtcTime_.Set(std::move(value)); }
  const std::string& AdFreeGoldUtcDay() const { return adFreeGoldUtcDay_.Get(); }
  void SetAdFreeGoldUtcDay(std::string value) { adFreeGoldUtcDay_.Set(std::move(value)); }
  int AdFreeGoldTimes() const { return adFreeGoldTimes_.Get(); }
  void SetAdFreeGoldTimes(int value) { adFreeGoldTimes_.Set(value); }
  int NoAdsShowTimes() const { return noAdsShowTimes_.Get(); }
  void SetNoAdsShowTimes(int value) { noAdsShowTimes_.Set(value); }
  std::int64_t NoAdsNextShowTimesInGame() const { return noAdsNextShowTimesInGame_.Get(); }
  void SetNoAdsNextShowTimesInGame(std::int64_t value) { noAdsNextShowTimesInGame_.Set(value); }
  std::int64_t NoAdsNextShowTimesEndGame() const { return noAdsNextShowTimesEndGame_.Get(); }
  void SetNoAdsNextShowTimesEndGame(std::int64_t value) { noAdsNextShowTimesEndGame_.Set(value); }
  // By member name, as for an object field: a 64-bit number has no members, so every key is refused with an
  // error line and the value stays.
  bool SetNoAdsNextShowTimesInGame(std::string_view key, const DBJsonValue& value) {
    return noAdsNextShowTimesInGame_.SetMember(key, value);
  }
  bool SetNoAdsNextShowTimesEndGame(std::string_view key, const DBJsonValue& value) {
    return noAdsNextShowTimesEndGame_.SetMember(key, value);
  }
  const std::map<PropType, int>& RemainAdBuyPropCount() const { return remainAdBuyPropCount_.Get(); }
  void SetRemainAdBuyPropCount(std::map<PropType, int> value) { remainAdBuyPropCount_.Set(std::move(value)); }
  // Sets one entry and stores the whole map.
  void SetRemainAdBuyPropCount(PropType key, int value) {
    remainAdBuyPropCount_.Change([&](std::map<PropType, int>& map) { map[key] = value; });
  }
  const std::string& AdCountLastUpdateTime() const { return adCountLastUpdateTime_.Get(); }
  void SetAdCountLastUpdateTime(std::string value) { adCountLastUpdateTime_.Set(std::move(value)); }

 protected:
  explicit IGameAdsData(std::string_view db_name) : DBRecord(db_name) {}

  DBField<int> revivalAdTimes_{
      ass_, "revivalAdTimes", 0, {DBStoreType::Save, DBPutType::Remote, "revivalByAd"}};
  DBField<int> buyHintAdTimes_{
      ass_, "buyHintAdTimes", 0, {DBStoreType::Save, DBPutType::Remote, "buyHintByAd"}};
  DBField<std::string> adFreeGoldUtcTime_{ass_, "adFreeGoldUtcTime", {}};
  DBField<std::string> adFreeGoldUtcDay_{ass_, "adFreeGoldUtcDay", {}};
  DBField<int> adFreeGoldTimes_{ass_, "adFreeGoldTimes", 0};
  DBField<int> noAdsShowTimes_{
      ass_, "noAdsShowTimes", 0, {DBStoreType::Save, DBPutType::Remote, "noAdsPopShowTimes"}};
  DBField<std::int64_t> noAdsNextShowTimesInGame_{
      ass_,
      "noAdsNextShowTimesInGame",
      0,
      {DBStoreType::Save, DBPutType::Remote, "noAdsGamePopNextShowTimes"}};
  DBField<std::int64_t> noAdsNextShowTimesEndGame_{
      ass_,
      "noAdsNextShowTimesEndGame",
      0,
      {DBStoreType::Save, DBPutType::Remote, "noAdsSettlementPopNextShowTimes"}};
  // Ads the player may still watch today to get that prop (only `Energy` is used).
  DBField<std::map<PropType, int>> remainAdBuyPropCount_{ass_, "remainAdBuyPropCount", {}};
  // Local time of the last daily refill, "yyyyMMddHHmmss".
  DBField<std::string> adCountLastUpdateTime_{ass_, "adCountLastUpdateTime", {}};
};

class GameAdsData final : public IGameAdsData {
 public:
  static constexpr std::string_view kClassName = "GameAdsData";
  explicit GameAdsData(std::string_view db_name) : IGameAdsData(db_name) {}
};

}  // namespace escape
