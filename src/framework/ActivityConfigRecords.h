/*
 * Plain data records whose static Fields functions describe their own layout. Each Fields returns
 * a tuple that pairs a field name with a pointer to the member, so generic code can walk a record
 * type without knowing its members and without needing an instance. Numbers start at zero and
 * strings and lists start empty, which is what a record holds until something fills it. A member
 * left out of Fields stays invisible to code that relies on the tuple.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "framework/ConfigField.h"

namespace escape {

// Records of the activity scheduler, the season pass attributes and the local notifications.

struct CfgActivityCentral {
  // A list, so one record can name several activities beside its single TimeId.
  std::vector<int> ActivityIds;
  int TimeId = 0;

  static constexpr auto Fields() {
    using R = CfgActivityCentral;
    // The two entries have different member types, a list and an int, which is why the result is a
    // tuple and not an array.
    return std::tuple{ConfigField("ActivityIds", &R::ActivityIds), ConfigField("TimeId", &R::TimeId)};
  }
};

struct CfgActivityDateTime {
  int Id = 0;
  int TimeType = 0;
  // Kept as text; nothing in this record parses or checks it.
  std::string FirstStartTime;
  // Unlike the single Hour, this holds any number of entries, including none.
  std::vector<int> Weeks;
  int Hour = 0;
  int Duration = 0;
  int CoolingTime = 0;
  std::string Notes;

  static constexpr auto Fields() {
    using R = CfgActivityDateTime;
    // The entries follow the declaration order, and each keeps the type of its member.
    return std::tuple{ConfigField("Id", &R::Id),
                      ConfigField("TimeType", &R::TimeType),
                      ConfigField("FirstStartTime", &R::FirstStartTime),
                      ConfigField("Weeks", &R::Weeks),
                      ConfigField("Hour", &R::Hour),
                      ConfigField("Duration", &R::Duration),
                      ConfigField("CoolingTime", &R::CoolingTime),
                      ConfigField("Notes", &R::Notes)};
  }
};

struct CfgActivityInformation {
  int Id = 0;
  std::string ActivityNameLanguageKey;
  // An int and not a bool, so the type itself does not limit it to 0 and 1.
  int IsOpen = 0;
  int PreviewUnlockLevel = 0;
  int UnlockLevel = 0;
  std::string Notes;

  static constexpr auto Fields() {
    using R = CfgActivityInformation;
    return std::tuple{ConfigField("Id", &R::Id),
                      ConfigField("ActivityNameLanguageKey", &R::ActivityNameLanguageKey),
                      ConfigField("IsOpen", &R::IsOpen),
                      ConfigField("PreviewUnlockLevel", &R::PreviewUnlockLevel),
                      ConfigField("UnlockLevel", &R::UnlockLevel),
                      ConfigField("Notes", &R::Notes)};
  }
};

struct CfgBattlePassAttr {
  // The only list in this record; its length is not fixed here, so check the size before indexing.
  std::vector<int> LevelGotExp;
  int EnergyMax = 0;
  int PurchaseId = 0;
  int PopCountDay = 0;
  int PopCoolTime = 0;

  static constexpr auto Fields() {
    using R = CfgBattlePassAttr;
    return std::tuple{ConfigField("LevelGotExp", &R::LevelGotExp), ConfigField("EnergyMax", &R::EnergyMax),
                      ConfigField("PurchaseId", &R::PurchaseId), ConfigField("PopCountDay", &R::PopCountDay),
                      ConfigField("PopCoolTime", &R::PopCoolTime)};
  }
};

struct CfgNotification {
  int id = 0;
  // An empty list is the default, so a reader of this record has to decide what no entries mean.
  std::vector<int> userType;
  int groupId = 0;
  int isRepeat = 0;
  int repeatHour = 0;
  std::string date;
  int delayMin = 0;
  int startDayMin = 0;

  static constexpr auto Fields() {
    using R = CfgNotification;
    // These names differ in case from the other records' "Id" and "Notes"; the tuple has to carry
    // them exactly as the data spells them.
    return std::tuple{ConfigField("id", &R::id),
                      ConfigField("userType", &R::userType),
                      ConfigField("groupId", &R::groupId),
                      ConfigField("isRepeat", &R::isRepeat),
                      ConfigField("repeatHour", &R::repeatHour),
                      ConfigField("date", &R::date),
                      ConfigField("delayMin", &R::delayMin),
                      ConfigField("startDayMin", &R::startDayMin)};
  }
};

struct CfgNotificationMessage {
  // CfgNotification has an int of the same name; neither record enforces that a matching one
  // exists.
  int groupId = 0;
  std::string titleLang;
  std::string messageLang;

  static constexpr auto Fields() {
    using R = CfgNotificationMessage;
    return std::tuple{ConfigField("groupId", &R::groupId), ConfigField("titleLang", &R::titleLang),
                      ConfigField("messageLang", &R::messageLang)};
  }
};

}  // namespace escape
