/*
 * Copies named fields from a configuration reader into the activity, pass and notification
 * records. Each ReadFrom makes one Field call per member, and the reader writes straight into the
 * member it is given. A new member needs its own call here, or it keeps its default when read this
 * way.
 */
#include "framework/ActivityConfigRecords.h"

#include "framework/ConfigRecordReader.h"

namespace escape {

void CfgActivityCentral::ReadFrom(const ConfigRecordReader& reader) {
  // The quoted text is the lookup name and has no compile-time tie to the member, so a typing
  // error would still compile.
  reader.Field("ActivityIds", ActivityIds);
  reader.Field("TimeId", TimeId);
}

void CfgActivityDateTime::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("Id", Id);
  reader.Field("TimeType", TimeType);
  reader.Field("FirstStartTime", FirstStartTime);
  reader.Field("Weeks", Weeks);
  reader.Field("Hour", Hour);
  reader.Field("Duration", Duration);
  reader.Field("CoolingTime", CoolingTime);
  reader.Field("Notes", Notes);
}

void CfgActivityInformation::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("Id", Id);
  reader.Field("ActivityNameLanguageKey", ActivityNameLanguageKey);
  reader.Field("IsOpen", IsOpen);
  reader.Field("PreviewUnlockLevel", PreviewUnlockLevel);
  reader.Field("UnlockLevel", UnlockLevel);
  reader.Field("Notes", Notes);
}

void CfgBattlePassAttr::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("LevelGotExp", LevelGotExp);
  reader.Field("EnergyMax", EnergyMax);
  reader.Field("PurchaseId", PurchaseId);
  reader.Field("PopCountDay", PopCountDay);
  reader.Field("PopCoolTime", PopCoolTime);
}

void CfgNotification::ReadFrom(const ConfigRecordReader& reader) {
  // The notification names start in lower case, unlike the activity names above; keep the spelling
  // exactly.
  reader.Field("id", id);
  reader.Field("userType", userType);
  reader.Field("groupId", groupId);
  reader.Field("isRepeat", isRepeat);
  reader.Field("repeatHour", repeatHour);
  reader.Field("date", date);
  reader.Field("delayMin", delayMin);
  reader.Field("startDayMin", startDayMin);
}

void CfgNotificationMessage::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("groupId", groupId);
  reader.Field("titleLang", titleLang);
  reader.Field("messageLang", messageLang);
}

}  // namespace escape
