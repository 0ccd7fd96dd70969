#pragma once

#include <string_view>

#include "playerdata/DBField.h"
#include "playerdata/DBRecord.h"

namespace escape {

// Unlock announcements and tutorial progress. Every assignment is stored at once.
class IGameProcess : public DBRecord {
 public:
  int CurFeatureUnlockLv() const { return curFeatureUnlockLv_.Get(); }
  void SetCurFeatureUnlockLv(int value) { curFeatureUnlockLv_.Set(value); }
  int CurPropUnlockLv() const { return curPropUnlockLv_.Get(); }
  void SetCurPropUnlockLv(int value) { curPropUnlockLv_.Set(value); }
  bool NewGuideEnd() const { return newGuideEnd_.Get(); }
  void SetNewGuideEnd(bool value) { newGuideEnd_.Set(value); }
  bool AlreadyPlayInterGameAd() const { return alreadyPlayInterGameAd_.Get(); }
  void SetAlreadyPlayInterGameAd(bool value) { alreadyPlayInterGameAd_.Set(value); }
  bool NewGuideEnd_level2() const { return newGuideEnd_level2_.Get(); }
  void SetNewGuideEnd_level2(bool value) { newGuideEnd_level2_.Set(value); }

 protected:
  explicit IGameProcess(std::string_view db_name) : DBRecord(db_name) {}

  // Highest level at which a feature unlock has been announced.
  DBField<int> curFeatureUnlockLv_{ass_, "curFeatureUnlockLv", 0};
  // Highest level at which a prop unlock has been announced.
  DBField<int> curPropUnlockLv_{ass_, "curPropUnlockLv", 0};
  // The first level's tutorial is done.
  DBField<bool> newGuideEnd_{ass_, "newGuideEnd", false};
  // An interstitial ad has been shown.
  DBField<bool> alreadyPlayInterGameAd_{ass_, "alreadyPlayInterGameAd", false};
  // The second level's tutorial is done.
  DBField<bool> newGuideEnd_level2_{ass_, "newGuideEnd_level2", false};
};

class GameProcess final : public IGameProcess {
 public:
  static constexpr std::string_view kClassName = "GameProcess";
  explicit GameProcess(std::string_view db_name) : IGameProcess(db_name) {}
};

}  // namespace escape
