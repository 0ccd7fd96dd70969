/*
 * Looks up the bound store once, at construction; one bound later is not covered.
 */
#include "playerdata/DBTransaction.h"

#include "framework/PrefsStorageManager.h"

namespace escape {

DBTransaction::DBTransaction() {
  if (platform::PreferenceStore* store = PrefsStorageManager::BoundStore()) {
    transaction_.emplace(*store);
  }
}

}  // namespace escape
