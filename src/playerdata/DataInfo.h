#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace escape {

// A reply of the form {code, msg, data}; nothing reads one.
struct DataInfo {
  int code = 0;
  std::string msg;
  std::map<std::string, nlohmann::json> data;
};

}  // namespace escape
