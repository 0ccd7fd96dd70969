/*
 * Holds the account record as a set of DBField members, each bound to the record and to a text
 * key, with a getter and a setter that pass straight through to the field. IUserInfo carries the
 * fields and accessors; UserInfo makes the record constructible.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "playerdata/DBField.h"
#include "playerdata/DBRecord.h"

namespace escape {

// Account fields; nothing writes them yet. Every assignment is stored at once.
class IUserInfo : public DBRecord {
 public:
  // The string getters return a reference, not a copy; a caller that needs the old text after a
  // later set must copy it first.
  const std::string& UserName() const { return userName_.Get(); }
  // The string setters take their argument by value and move it on, so a temporary is not copied
  // on the way in.
  void SetUserName(std::string value) { userName_.Set(std::move(value)); }
  const std::string& UserEmail() const { return userEmail_.Get(); }
  void SetUserEmail(std::string value) { userEmail_.Set(std::move(value)); }
  const std::string& UserProviderid() const { return userProviderid_.Get(); }
  void SetUserProviderid(std::string value) { userProviderid_.Set(std::move(value)); }
  const std::string& UserUID() const { return userUID_.Get(); }
  void SetUserUID(std::string value) { userUID_.Set(std::move(value)); }
  const std::string& UserID() const { return userID_.Get(); }
  void SetUserID(std::string value) { userID_.Set(std::move(value)); }
  const std::string& UserDeviceid() const { return userDeviceid_.Get(); }
  void SetUserDeviceid(std::string value) { userDeviceid_.Set(std::move(value)); }
  const std::string& UserToken() const { return userToken_.Get(); }
  // The token's field is the only one declared with explicit store options, Permanent and Remote;
  // the others take the field's defaults.
  void SetUserToken(std::string value) { userToken_.Set(std::move(value)); }
  const std::string& UserDefaultName() const { return userDefaultName_.Get(); }
  void SetUserDefaultName(std::string value) { userDefaultName_.Set(std::move(value)); }
  bool IsChangeName() const { return isChangeName_.Get(); }
  void SetIsChangeName(bool value) { isChangeName_.Set(value); }
  bool IsOpenRankRename() const { return isOpenRankRename_.Get(); }
  void SetIsOpenRankRename(bool value) { isOpenRankRename_.Set(value); }
  int RenameCount() const { return renameCount_.Get(); }
  // Stores the count as given, without a range check; a caller that counts a rename must read, add
  // one and set.
  void SetRenameCount(int value) { renameCount_.Set(value); }

 protected:
  // The base is built before the members, so the ass_ that the field initializers use is ready by
  // then.
  explicit IUserInfo(std::string_view db_name) : DBRecord(db_name) {}

  // None.
  DBField<std::string> userName_{ass_, "userName", {}};
  // None.
  DBField<std::string> userEmail_{ass_, "userEmail", {}};
  // None.
  DBField<std::string> userProviderid_{ass_, "userProviderid", {}};
  // None.
  DBField<std::string> userUID_{ass_, "userUID", {}};
  // R 6 (the support mail), 7.
  DBField<std::string> userID_{ass_, "userID", {}};
  // None.
  DBField<std::string> userDeviceid_{ass_, "userDeviceid", {}};
  // None.
  DBField<std::string> userToken_{ass_, "userToken", {}, {DBStoreType::Permanent, DBPutType::Remote, {}}};
  // None.
  DBField<std::string> userDefaultName_{ass_, "userDefaultName", {}};
  // None.
  DBField<bool> isChangeName_{ass_, "isChangeName", false};
  // None.
  DBField<bool> isOpenRankRename_{ass_, "isOpenRankRename", false};
  // None.
  DBField<int> renameCount_{ass_, "renameCount", 0};
};

// Adds only a class name and a public constructor. The database name comes from the caller and is
// not tied to kClassName.
class UserInfo final : public IUserInfo {
 public:
  static constexpr std::string_view kClassName = "UserInfo";
  explicit UserInfo(std::string_view db_name) : IUserInfo(db_name) {}
};

}  // namespace escape
