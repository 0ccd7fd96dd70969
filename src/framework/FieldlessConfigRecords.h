#pragma once

#include <tuple>

namespace escape {

// Tables whose rows carry no fields: their files still load, as maps of empty rows.

struct BoosterDescCfg {
  static constexpr std::tuple<> Fields() { return {}; }
};

struct CfgProp {
  static constexpr std::tuple<> Fields() { return {}; }
};

struct GameRevive {
  static constexpr std::tuple<> Fields() { return {}; }
};

struct GameShopAdBox {
  static constexpr std::tuple<> Fields() { return {}; }
};

struct LevelDifficulty {
  static constexpr std::tuple<> Fields() { return {}; }
};

struct UserDifficultyLevel {
  static constexpr std::tuple<> Fields() { return {}; }
};

}  // namespace escape
