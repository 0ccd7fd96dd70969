#pragma once

#include <string>
#include <vector>

namespace escape {

class ConfigRecordReader;

// Records of the activity scheduler, the season pass attributes and the local notifications.

struct CfgActivityCentral {
  std::vector<int> ActivityIds;
  int TimeId = 0;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct CfgActivityDateTime {
  int Id = 0;
  int TimeType = 0;
  std::string FirstStartTime;
  std::vector<int> Weeks;
  int Hour = 0;
  int Duration = 0;
  int CoolingTime = 0;
  std::string Notes;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct CfgActivityInformation {
  int Id = 0;
  std::string ActivityNameLanguageKey;
  int IsOpen = 0;
  int PreviewUnlockLevel = 0;
  int UnlockLevel = 0;
  std::string Notes;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct CfgBattlePassAttr {
  std::vector<int> LevelGotExp;
  int EnergyMax = 0;
  int PurchaseId = 0;
  int PopCountDay = 0;
  int PopCoolTime = 0;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct CfgNotification {
  int id = 0;
  std::vector<int> userType;
  int groupId = 0;
  int isRepeat = 0;
  int repeatHour = 0;
  std::string date;
  int delayMin = 0;
  int startDayMin = 0;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct CfgNotificationMessage {
  int groupId = 0;
  std::string titleLang;
  std::string messageLang;

  void ReadFrom(const ConfigRecordReader& reader);
};

}  // namespace escape
