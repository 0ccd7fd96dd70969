#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "framework/EventBase.h"
#include "framework/IEventSender.h"
#include "framework/RewardSource.h"
#include "playerdata/DBField.h"
#include "playerdata/DBRecord.h"
#include "playerdata/IBagAnalytics.h"
#include "playerdata/IEnergyCeiling.h"
#include "playerdata/PropType.h"

namespace escape {

// The prop bag's stored fields; the counts themselves are kept one key per prop type. Every assignment is
// stored at once.
class IGameBag : public DBRecord {
 public:
  const std::map<std::string, int>& Props() const { return props_.Get(); }
  void SetProps(std::map<std::string, int> value) { props_.Set(std::move(value)); }
  const std::map<std::string, int>& UsedPropsCount() const { return usedPropsCount_.Get(); }
  void SetUsedPropsCount(std::map<std::string, int> value) { usedPropsCount_.Set(std::move(value)); }
  std::int64_t EnergyAutoReplyStartUTCTime() const { return energyAutoReplyStartUTCTime_.Get(); }
  void SetEnergyAutoReplyStartUTCTime(std::int64_t value) { energyAutoReplyStartUTCTime_.Set(value); }
  std::int64_t UnlimitedEnergyEndUTCTime() const { return unlimitedEnergyEndUTCTime_.Get(); }
  void SetUnlimitedEnergyEndUTCTime(std::int64_t value) { unlimitedEnergyEndUTCTime_.Set(value); }
  // By member name, as for an object field: a 64-bit number has no members, so every key is refused with an
  // error line and the value stays.
  bool SetEnergyAutoReplyStartUTCTime(std::string_view key, const DBJsonValue& value) {
    return energyAutoReplyStartUTCTime_.SetMember(key, value);
  }
  bool SetUnlimitedEnergyEndUTCTime(std::string_view key, const DBJsonValue& value) {
    return unlimitedEnergyEndUTCTime_.SetMember(key, value);
  }
  bool IsSetNoviceProp() const { return isSetNoviceProp_.Get(); }
  void SetIsSetNoviceProp(bool value) { isSetNoviceProp_.Set(value); }
  const std::map<std::string, int>& UsedPropsTotalCount() const { return usedPropsTotalCount_.Get(); }
  void SetUsedPropsTotalCount(std::map<std::string, int> value) {
    usedPropsTotalCount_.Set(std::move(value));
  }
  // Sets one entry and stores the whole map.
  void SetUsedPropsTotalCount(const std::string& key, int value) {
    usedPropsTotalCount_.Change([&](std::map<std::string, int>& map) { map[key] = value; });
  }

 protected:
  explicit IGameBag(std::string_view db_name) : DBRecord(db_name) {}

  // Count per prop type name; each count is stored under its own key "GameBag.props." + name.
  DBField<std::map<std::string, int>> props_{
      ass_, "props", {{"Money", 0}, {"Star", 0}, {"Energy", 0}}, {DBStoreType::None, DBPutType::Remote, {}}};
  // Amount spent per prop type since start-up (never stored).
  DBField<std::map<std::string, int>> usedPropsCount_{
      ass_, "usedPropsCount", {}, {DBStoreType::None, DBPutType::Remote, {}}};
  // UTC seconds from which stamina regeneration counts.
  DBField<std::int64_t> energyAutoReplyStartUTCTime_{ass_, "energyAutoReplyStartUTCTime", 0};
  // UTC seconds at which unlimited stamina ends.
  DBField<std::int64_t> unlimitedEnergyEndUTCTime_{ass_, "unlimitedEnergyEndUTCTime", 0};
  // The new player's starter props have been given.
  DBField<bool> isSetNoviceProp_{ass_, "isSetNoviceProp", false};
  // Amount ever spent per prop type name.
  DBField<std::map<std::string, int>> usedPropsTotalCount_{ass_, "usedPropsTotalCount", {}};
};

// The prop bag: counts per prop type, spending counters and the announcements of every change. Each count is
// stored as an int under "GameBag.props." + the type's name.
class GameBag final : public IGameBag, public IEventSender {
 public:
  static constexpr std::string_view kClassName = "GameBag";
  explicit GameBag(std::string_view db_name) : IGameBag(db_name) {}

  // Posted after every change, once the new count is stored. TriggerPlace is the name of the change's
  // RewardSource; DillId the caller's transaction id, empty when there is none.
  class PropCountChangeEvent : public EventBase<PropType, int, int, int, std::string, std::string> {
   public:
    PropType Type() const { return Field1(); }
    int OldCount() const { return Field2(); }
    int NewCount() const { return Field3(); }
    // The type's amount spent ever, this change included.
    int TotalUsedCount() const { return Field4(); }
    const std::string& TriggerPlace() const { return Field5(); }
    const std::string& DillId() const { return Field6(); }
  };

  // Asks the counters on screen to redraw.
  class UpdateModifiedPropCountEvent : public EventBase<PropType, int, int> {
   public:
    PropType Type() const { return Field1(); }
    int OldCount() const { return Field2(); }
    int NewCount() const { return Field3(); }
  };

  // The analytics that hear of extra-seats spending; null (the default) reports nothing. Not owned.
  static void SetAnalytics(IBagAnalytics* analytics) { analytics_ = analytics; }
  // The ceiling of energy gains; null (the default) reads stamina_const.MaxStaminaUpperLimit. Not owned.
  static void SetEnergyCeiling(const IEnergyCeiling* ceiling) { energy_ceiling_ = ceiling; }
  // Back to the default when the ceiling is this one.
  static void ClearEnergyCeiling(const IEnergyCeiling* ceiling) {
    if (energy_ceiling_ == ceiling) {
      energy_ceiling_ = nullptr;
    }
  }

  // 0 when the bag holds no entry for the type.
  int GetPropCount(PropType type) const;
  // Spent since start-up, and ever.
  int GetPropUsedCount(PropType type) const;
  int GetPropUsedTotalCount(PropType type) const;

  // Changes the type's count by count (negative to spend) and returns the count before. A gain of Energy
  // stops at the stamina upper limit but never lowers the count. A spend also raises the spending totals,
  // stored in the same commit as the count. Then PropCountChangeEvent and, when is_update,
  // UpdateModifiedPropCountEvent are posted. Nothing refuses a spend below 0 (callers test first; it is
  // logged); a value outside PropType is logged and changes nothing.
  int ModifyCount(PropType type, int count, bool is_update, RewardSource trigger_place,
                  std::string_view dill_id = {});
  // Puts the count in the bag and stores it at once.
  void SetPropCount(PropType type, int count);

  // Posts the redraw request for old_count to old_count + count and returns that sum.
  int UpdateModified(PropType type, int old_count, int count);
  // Posts the redraw request for the current count.
  void UpdateModified(PropType type);

  // The stored fields, then every prop type's count (the default when its key is absent).
  void ReadLocalData() override;
  // The stored fields, then the count of every prop type the bag holds an entry for.
  void WriteLocalData() const override;
  // Deletes the stored count of every prop type; the counts in the bag stay.
  void DeleteLocalData() const;

  // The resource path of the type's icon, "PropIcon/Prop_" + its number.
  static std::string GetSpriteByPropID(PropType type);
  // The icon path for an amount of coins from common_const.CoinGap, walked in file order: the first entry
  // whose amount is at least value, else the one with the largest amount; empty (and logged) when CoinGap is
  // empty.
  static std::string GetMoneySpritePath(int value);

 private:
  static std::string PropKeyPart(PropType type);

  inline static IBagAnalytics* analytics_ = nullptr;
  inline static const IEnergyCeiling* energy_ceiling_ = nullptr;
};

}  // namespace escape
