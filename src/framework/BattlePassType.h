#pragma once

namespace escape {

// Kinds of season pass; stored map keys use the value's name.
enum class BattlePassType { Home = 1 };

}  // namespace escape
