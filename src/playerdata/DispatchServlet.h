#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "playerdata/DBRecord.h"

namespace escape {

// A registry of player records, in creation order. It owns them; everyone else reaches them through DB.
class DispatchServlet {
 public:
  DispatchServlet() = default;
  DispatchServlet(const DispatchServlet&) = delete;
  DispatchServlet& operator=(const DispatchServlet&) = delete;
  virtual ~DispatchServlet() = default;

  // A new record of type T with its defaults, named T::kClassName unless name is given; it replaces a record
  // of the same type or name where that stands. Creating writes nothing to the store.
  template <typename T>
  T& Create(std::string_view name = {}) {
    auto record = std::make_unique<T>(name.empty() ? T::kClassName : name);
    T& created = *record;
    Enter(typeid(T), std::move(record));
    return created;
  }

  // The record of type T, or null when none has been created since the last Clear.
  template <typename T>
  T* Find() const {
    return static_cast<T*>(Find(typeid(T)));
  }

  // Drops every record (the developer restart); the next start-up creates them again.
  void Clear();
  const std::vector<std::unique_ptr<DBRecord>>& DictData() const { return records_; }

  // Kept for a login that nothing performs.
  bool IsLogin() const { return is_login_; }
  void SetIsLogin(bool value) { is_login_ = value; }
  const std::string& UserId() const { return user_id_; }
  void SetUserId(std::string value) { user_id_ = std::move(value); }

 private:
  void Enter(std::type_index type, std::unique_ptr<DBRecord> record);
  DBRecord* Find(std::type_index type) const;

  std::vector<std::unique_ptr<DBRecord>> records_;
  std::unordered_map<std::type_index, DBRecord*> by_type_;
  bool is_login_ = false;
  std::string user_id_;
};

}  // namespace escape
