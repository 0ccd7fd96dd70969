#pragma once

#include <string>

#include "playerdata/UserLabels.h"

namespace escape {

// A test on one label of a player.
class IUserLabelFilter {
 public:
  virtual ~IUserLabelFilter() = default;
  virtual const std::string& Name() const = 0;
  virtual const std::string& Field() const = 0;
  virtual bool CheckIfItPasses(const IReadonlyUserLabels& labels) const = 0;
};

}  // namespace escape
