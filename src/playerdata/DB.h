#pragma once

namespace escape {

class ActivityCenter;
class FirebaseLogEvent;
class GameAdRewardBox;
class GameAdsData;
class GameBag;
class GameDataStatistics;
class GameProcess;
class GameUser;
class GiftCombination;
class GiftNoAds;
class GiftStalls;
class LogCountTriggerPoint;
class LowLevelUserDetect;
class PigBank;
class UserInfo;
class UserSetting;
class UserTrack;

// The one way to the player records. InitData creates the 17 records with their defaults (replacing any held
// before); GameDataManager::LoadLocalData then fills them from the store. Every accessor throws
// InvalidOperationError before InitData, or after GameDataManager::Clear until the next InitData. Hold no
// reference across a reload: the records are replaced.
class DB {
 public:
  static void InitData();

  static escape::ActivityCenter& ActivityCenter();
  static escape::FirebaseLogEvent& FirebaseLogEvent();
  static escape::GameAdRewardBox& GameAdRewardBox();
  static escape::GameAdsData& GameAdsData();
  static escape::GameBag& GameBag();
  static escape::GameDataStatistics& GameDataStatistics();
  static escape::GameProcess& GameProcess();
  static escape::GameUser& GameUser();
  static escape::GiftCombination& GiftCombination();
  static escape::GiftNoAds& GiftNoAds();
  static escape::GiftStalls& GiftStalls();
  static escape::LogCountTriggerPoint& LogCountTriggerPoint();
  static escape::LowLevelUserDetect& LowLevelUserDetect();
  static escape::PigBank& PigBank();
  static escape::UserInfo& UserInfo();
  static escape::UserSetting& UserSetting();
  static escape::UserTrack& UserTrack();
};

}  // namespace escape
