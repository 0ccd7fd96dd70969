#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "framework/BattlePassData.h"
#include "framework/BattlePassType.h"
#include "playerdata/DBField.h"
#include "playerdata/DBRecord.h"

namespace escape {

// Season pass state. Every assignment is stored at once.
class IActivityCenter : public DBRecord {
 public:
  const BattlePassData& HomeBattlePass() const { return homeBattlePass_.Get(); }
  void SetHomeBattlePass(BattlePassData value) { homeBattlePass_.Set(std::move(value)); }
  // Sets one public member of the pass, named as in its stored object, and stores the pass; an unknown member
  // or a value of another type is refused with an error line.
  bool SetHomeBattlePass(std::string_view key, const DBJsonValue& value) {
    return homeBattlePass_.SetMember(key, value);
  }
  const std::map<BattlePassType, int>& BattlePassOpenCount() const { return battlePassOpenCount_.Get(); }
  void SetBattlePassOpenCount(std::map<BattlePassType, int> value) {
    battlePassOpenCount_.Set(std::move(value));
  }
  // Sets one entry and stores the whole map.
  void SetBattlePassOpenCount(BattlePassType key, int value) {
    battlePassOpenCount_.Change([&](std::map<BattlePassType, int>& map) { map[key] = value; });
  }

 protected:
  explicit IActivityCenter(std::string_view db_name) : DBRecord(db_name) {}

  // State of the home season pass, changed in place by the season pass and stored with `SaveHomeBattlePass`.
  DBField<BattlePassData> homeBattlePass_{ass_, "homeBattlePass", {}};
  // Per pass type, how many pass issues the player has entered.
  DBField<std::map<BattlePassType, int>> battlePassOpenCount_{ass_, "battlePassOpenCount", {}};
};

class ActivityCenter final : public IActivityCenter {
 public:
  static constexpr std::string_view kClassName = "ActivityCenter";
  explicit ActivityCenter(std::string_view db_name) : IActivityCenter(db_name) {}

  // Changes the home pass in place and stores it whole.
  template <typename Edit>
  void ChangeHomeBattlePass(Edit&& edit) {
    homeBattlePass_.Change(std::forward<Edit>(edit));
  }
  // The home pass to change in place; SaveHomeBattlePass stores it.
  BattlePassData& EditHomeBattlePass() { return homeBattlePass_.Unsaved(); }
  // Stores the home pass again with its current content.
  void SaveHomeBattlePass();
  // The number of issues entered of that pass type, 0 when none.
  int GetBattlePassOpenCount(BattlePassType battle_pass_type) const;
  // Called when a new pass issue begins; stores the map.
  void AddBattlePassOpenCount(BattlePassType battle_pass_type);
};

}  // namespace escape
