#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "playerdata/ResultInfo.h"
#include "playerdata/ServerDataRoot.h"

namespace escape {

// Turns the outcome of a request into the game service's envelope. A failed transfer, a body that is not a
// JSON object or a "code" that is not an integer all give Code -1, so callers check only Code; nothing
// throws.
class ParsingServerData {
 public:
  template <typename T>
  static ServerDataRoot<T> ParsingData(const ResultInfo& result) {
    ServerDataRoot<T> root;
    if (const std::optional<nlohmann::json> data = ReadEnvelope(result, root)) {
      root.Data = ReadData<T>(*data, result.Key);
    }
    return root;
  }

 private:
  // Fills code, msg and tag; gives the "data" member when the reply has a non-null one.
  static std::optional<nlohmann::json> ReadEnvelope(const ResultInfo& result, ServerDataRootBase& root);

  template <typename T>
  static std::optional<T> ReadData(const nlohmann::json& data, const std::string& key) {
    // A text may come as a bare number ("data":20240131235959).
    if constexpr (std::is_same_v<T, std::string>) {
      if (data.is_number_integer()) {
        return data.dump();
      }
    }
    try {
      return data.get<T>();
    } catch (const nlohmann::json::exception& error) {
      platform::Log::Error("Request own server. key:", key, " data does not read: ", error.what());
      return std::nullopt;
    }
  }
};

}  // namespace escape
