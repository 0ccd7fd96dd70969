/*
 * Copies the gift table into a map keyed by name; emplace skips a name already held, so the
 * earlier row stays.
 */
#include "playerdata/devtools/GMBoxGift.h"

#include "framework/ConfigManager.h"

namespace escape {

void GMBoxGift::OnCreate() {
  _giftCache.clear();
  for (const auto& [id, gift] : ConfigManager::GameGift()) {
    _giftCache.emplace(gift.Name, gift);
  }
}

}  // namespace escape
