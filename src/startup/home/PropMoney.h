#pragma once

#include "startup/home/PropInfo.h"

namespace escape {

// The money counter: a PropInfo of Money.
class PropMoney final : public PropInfo {};

}  // namespace escape
