#pragma once

#include <string_view>

#include "playerdata/DBField.h"
#include "playerdata/DBRecord.h"

namespace escape {

// Piggy bank state. Every assignment is stored at once.
class IPigBank : public DBRecord {
 public:
  int Gold() const { return gold_.Get(); }
  void SetGold(int value) { gold_.Set(value); }
  bool CanPop() const { return canPop_.Get(); }
  void SetCanPop(bool value) { canPop_.Set(value); }
  bool PopEnd() const { return popEnd_.Get(); }
  void SetPopEnd(bool value) { popEnd_.Set(value); }

 protected:
  explicit IPigBank(std::string_view db_name) : DBRecord(db_name) {}

  // Coins saved in the piggy bank.
  DBField<int> gold_{ass_, "gold", 0};
  // The piggy bank dialog is due to open by itself.
  DBField<bool> canPop_{ass_, "canPop", false};
  // That automatic opening has happened.
  DBField<bool> popEnd_{ass_, "popEnd", false};
};

class PigBank final : public IPigBank {
 public:
  static constexpr std::string_view kClassName = "PigBank";
  explicit PigBank(std::string_view db_name) : IPigBank(db_name) {}
};

}  // namespace escape
