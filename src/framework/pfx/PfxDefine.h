#pragma once

#include <map>
#include <string>

namespace escape {

// The game's effect templates and coin setting assets by type.
class PfxDefine {
 public:
  static constexpr int kCoinFly = 4;
  static constexpr int kBoxIceBroken = 7;

  static const std::map<int, std::string>& PfxPath();
  static const std::map<int, std::string>& PfxInfoAssetPath();
};

}  // namespace escape
