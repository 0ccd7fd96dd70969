#pragma once

#include <string>

namespace escape {

// Whether a field's ordinary save writes it. Save and Permanent behave the same.
enum class DBStoreType { None = 0, Save = 1, Permanent = 2 };

// Declared per field; nothing reads it.
enum class DBPutType { Local = 0, Remote = 1 };

// The storage declaration of one record field. An empty SaveName means the field's own name.
struct DBStoreAndPutType {
  DBStoreType Store = DBStoreType::Save;
  DBPutType Put = DBPutType::Remote;
  std::string SaveName;
};

}  // namespace escape
