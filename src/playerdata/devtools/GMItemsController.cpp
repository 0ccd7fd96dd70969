/*
 * Builds the tool list from the controller's table, making each row from a template under the
 * scroll content.
 */
#include "playerdata/devtools/GMItemsController.h"

#include "framework/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "playerdata/devtools/GMController.h"
#include "playerdata/devtools/GMItem.h"

namespace escape {

void GMItemsController::OnStart() {
  if (scrollContent == nullptr) {
    return;
  }
  const std::vector<GMInfo>& rows = GMController::Instance().GameInfo();
  for (std::size_t index = 0; index < rows.size(); ++index) {
    platform::GameObject* row = UIManager::Instantiate(rowTemplate, *scrollContent);
    // A row that cannot be made or lacks a GMItem is skipped; later rows keep their table index.
    GMItem* item = row != nullptr ? row->GetComponent<GMItem>() : nullptr;
    if (item != nullptr) {
      item->Init(static_cast<int>(index), rows[index], toggleGroup, index == 0);
    }
  }
}

}  // namespace escape
