#pragma once

#include <string>

#include "playerdata/devtools/GMType.h"

namespace escape {

// One row of the developer tool table. An empty second caption means the tool takes one input.
struct GMInfo {
  GMType Type = GMType::Prop;
  std::string Title;
  std::string Des;
  int Id = 0;
  int Count = 0;
  std::string InputTitle1;
  std::string InputTitle2;
};

}  // namespace escape
