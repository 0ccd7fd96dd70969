#pragma once

#include <any>
#include <optional>
#include <string>

namespace escape {

// The game service's reply envelope {code, msg, data, tag}; code 1 means success.
struct ServerDataRootBase {
  int Code = 0;
  std::string Msg;
  // Always the request's tag, whatever the reply held.
  std::any Tag;
};

template <typename T>
struct ServerDataRoot : ServerDataRootBase {
  // Empty when the reply had none or it was not a T.
  std::optional<T> Data;
};

// The envelope of a reply whose data is a list of T; it adds nothing and nothing reads one.
template <typename T>
struct ServerDataListRoot : ServerDataRootBase {};

}  // namespace escape
