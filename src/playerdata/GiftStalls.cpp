#include "playerdata/GiftStalls.h"

namespace escape {

void GiftStalls::AddRecordStoreIndex(int store_index) {
  if (!IsRecordStoreIndex(store_index)) {
    recordStoreIndexData_.Add(store_index, true);
  }
}

}  // namespace escape
