/*
 * Loads saved data by having each record read its own.
 */
#include "playerdata/GameDataManager.h"

namespace escape {

void GameDataManager::LoadLocalData() {
  for (const std::unique_ptr<DBRecord>& record : DictData()) {
    record->ReadLocalData();
  }
}

}  // namespace escape
