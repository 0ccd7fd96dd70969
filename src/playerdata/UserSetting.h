/*
 * Declares the player's sound and vibration switches as stored record fields, with plain accessors
 * that pass straight through to them. Both start as true and name permanent, remote storage
 * options.
 */
#pragma once

#include <string_view>

#include "playerdata/DBField.h"
#include "playerdata/DBRecord.h"

namespace escape {

// The settings panel's switches. Every assignment is stored at once.
class IUserSetting : public DBRecord {
 public:
  bool MusicAndSound() const { return musicAndSound_.Get(); }
  void SetMusicAndSound(bool value) { musicAndSound_.Set(value); }
  bool Vibrate() const { return vibrate_.Get(); }
  void SetVibrate(bool value) { vibrate_.Set(value); }

 protected:
  // The base is constructed before the fields, which matters because their initialisers use the
  // inherited ass_.
  explicit IUserSetting(std::string_view db_name) : DBRecord(db_name) {}

  // Music and sound on.
  DBField<bool> musicAndSound_{ass_, "musicAndSound", true, {DBStoreType::Permanent, DBPutType::Remote, {}}};
  // Vibration on.
  DBField<bool> vibrate_{ass_, "vibrate", true, {DBStoreType::Permanent, DBPutType::Remote, {}}};
};

// Adds only the class name and a public constructor; the fields stay in the base.
class UserSetting final : public IUserSetting {
 public:
  static constexpr std::string_view kClassName = "UserSetting";
  explicit UserSetting(std::string_view db_name) : IUserSetting(db_name) {}
};

}  // namespace escape
