#pragma once

#include <string>

#include "RuleLevel.h"

namespace escape::test {

// Text that tells two model states of one level apart: the level's snapshot plus what it leaves out (hidden
// men, hole locks, keys, bomb steps and ice, raised barriers, entrance queues, buffs, lane states, box ice
// and places). Two loads of one level played the same way give the same text.
class ModelStateKey {
 public:
  static std::string Of(RuleLevel& level);
};

}  // namespace escape::test
