#pragma once

#include <nlohmann/json.hpp>

namespace escape {

// The report's "records": what the player keeps between runs and a driver checks after each step, as
// {"level", "coins", "energy", "props": {prop name: count}} for the props bought and used in levels; null
// while the records are not made.
class PlayerRecordsReport {
 public:
  static nlohmann::json Report();
};

}  // namespace escape
