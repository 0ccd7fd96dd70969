/*
 * Gives typed access to the player records held by GameDataManager. InitData has to run first, as
 * it creates one record of each type; the accessors then look their record up by type through
 * Record. DB keeps no pointers of its own, so each access asks the manager again.
 */
#include "playerdata/DB.h"

#include <string>

#include "framework/InvalidOperationError.h"
#include "playerdata/ActivityCenter.h"
#include "playerdata/FirebaseLogEvent.h"
#include "playerdata/GameAdRewardBox.h"
#include "playerdata/GameAdsData.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/GameDataStatistics.h"
#include "playerdata/GameProcess.h"
#include "playerdata/GameUser.h"
#include "playerdata/GiftCombination.h"
#include "playerdata/GiftNoAds.h"
#include "playerdata/GiftStalls.h"
#include "playerdata/LogCountTriggerPoint.h"
#include "playerdata/LowLevelUserDetect.h"
#include "playerdata/PigBank.h"
#include "playerdata/UserInfo.h"
#include "playerdata/UserSetting.h"
#include "playerdata/UserTrack.h"

namespace escape {

namespace {

// Turns a missing record into an exception, so that accessors can return a reference and callers
// need no null check. T must have a kClassName for the message.
template <typename T>
T& Record() {
  T* record = GameDataManager::Instance().Find<T>();
  if (record == nullptr) {
    // Calling DB::ActivityCenter() before InitData throws with "state err: the record
    // ActivityCenter is not created".
    throw InvalidOperationError("state err: the record " + std::string(T::kClassName) + " is not created");
  }
  return *record;
}

}  // namespace

void DB::InitData() {
  GameDataManager& manager = GameDataManager::Instance();
  // The escape:: prefix is needed in these member functions: the plain name would find the
  // accessor DB::ActivityCenter instead of the record class. A new record needs a line here as
  // well as an accessor; with the accessor alone the code compiles, but the first access throws.
  manager.Create<escape::ActivityCenter>();
  manager.Create<escape::FirebaseLogEvent>();
  manager.Create<escape::GameAdRewardBox>();
  manager.Create<escape::GameAdsData>();
  manager.Create<escape::GameBag>();
  manager.Create<escape::GameDataStatistics>();
  manager.Create<escape::GameProcess>();
  manager.Create<escape::GameUser>();
  manager.Create<escape::GiftCombination>();
  manager.Create<escape::GiftNoAds>();
  manager.Create<escape::GiftStalls>();
  manager.Create<escape::LogCountTriggerPoint>();
  manager.Create<escape::LowLevelUserDetect>();
  manager.Create<escape::PigBank>();
  manager.Create<escape::UserInfo>();
  manager.Create<escape::UserSetting>();
  manager.Create<escape::UserTrack>();
}

// The reference is to the manager's own record, so changes made through it are seen by every later
// caller.
escape::ActivityCenter& DB::ActivityCenter() {
  return Record<escape::ActivityCenter>();
}

escape::FirebaseLogEvent& DB::FirebaseLogEvent() {
  return Record<escape::FirebaseLogEvent>();
}

escape::GameAdRewardBox& DB::GameAdRewardBox() {
  return Record<escape::GameAdRewardBox>();
}

escape::GameAdsData& DB::GameAdsData() {
  return Record<escape::GameAdsData>();
}

escape::GameBag& DB::GameBag() {
  return Record<escape::GameBag>();
}

escape::GameDataStatistics& DB::GameDataStatistics() {
  return Record<escape::GameDataStatistics>();
}

escape::GameProcess& DB::GameProcess() {
  return Record<escape::GameProcess>();
}

escape::GameUser& DB::GameUser() {
  return Record<escape::GameUser>();
}

escape::GiftCombination& DB::GiftCombination() {
  return Record<escape::GiftCombination>();
}

escape::GiftNoAds& DB::GiftNoAds() {
  return Record<escape::GiftNoAds>();
}

escape::GiftStalls& DB::GiftStalls() {
  return Record<escape::GiftStalls>();
}

escape::LogCountTriggerPoint& DB::LogCountTriggerPoint() {
  return Record<escape::LogCountTriggerPoint>();
}

escape::LowLevelUserDetect& DB::LowLevelUserDetect() {
  return Record<escape::LowLevelUserDetect>();
}

escape::PigBank& DB::PigBank() {
  return Record<escape::PigBank>();
}

escape::UserInfo& DB::UserInfo() {
  return Record<escape::UserInfo>();
}

escape::UserSetting& DB::UserSetting() {
  return Record<escape::UserSetting>();
}

escape::UserTrack& DB::UserTrack() {
  return Record<escape::UserTrack>();
}

}  // namespace escape
