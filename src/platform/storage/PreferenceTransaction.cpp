/*
 * Keeps a preference batch open for exactly the object's lifetime, early returns included.
 */
#include "platform/storage/PreferenceTransaction.h"

namespace platform {

PreferenceTransaction::PreferenceTransaction(PreferenceStore& store) : store_(store) {
  store_.BeginBatch();
}

PreferenceTransaction::~PreferenceTransaction() {
  store_.EndBatch();
}

}  // namespace platform
