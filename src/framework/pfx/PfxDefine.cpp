/*
 * Supplies two fixed lookup tables, built on first use, that turn effect and setting types into
 * resource paths.
 */
#include "framework/pfx/PfxDefine.h"

namespace escape {

const std::map<int, std::string>& PfxDefine::PfxPath() {
  static const std::map<int, std::string> kPaths{{kCoinFly, "Effect/CoinFly"},
                                                 {kBoxIceBroken, "Effect/BoxIceBroken"}};
  return kPaths;
}

const std::map<int, std::string>& PfxDefine::PfxInfoAssetPath() {
  // These keys number settings, separately from PfxPath: 4 is the third coin setting here but the
  // coin template there.
  static const std::map<int, std::string> kPaths{{2, "Effect/CoinFly1Info"},
                                                 {3, "Effect/CoinFly2Info"},
                                                 {4, "Effect/CoinFly3Info"},
                                                 {5, "Effect/CoinFly4Info"},
                                                 {6, "Effect/CoinFly5Info"}};
  return kPaths;
}

}  // namespace escape
