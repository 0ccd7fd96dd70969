/*
 * Builds one row per label over successive frames and turns each row's change into a stored
 * override. OnStart launches the task that makes the rows, and each row leaves a callback in
 * ChangeUserLabelAction. ChangeAll runs those callbacks with the flag set, which holds back the
 * refresh in OnChangeUserLabel, and then asks for a single one.
 */
#include "playerdata/devtools/GMUserLabelScroll.h"

#include <utility>

#include "framework/CustomButton.h"
#include "framework/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/WeakHandle.h"
#include "platform/task/TaskAwaitables.h"
#include "playerdata/UserLabelManager.h"
#include "playerdata/devtools/GMController.h"
#include "playerdata/devtools/GMUserLabelGetters.h"
#include "playerdata/devtools/GMUserLabelItem.h"

namespace escape {

void GMUserLabelScroll::OnCreate() {
  if (allChangeButton != nullptr) {
    allChangeButton->OnClick().AddListener(
        [self = platform::WeakHandle<GMUserLabelScroll>(this)](CustomButton&) {
          if (GMUserLabelScroll* scroll = self.Get()) {
            scroll->ChangeAll();
          }
        });
  }
}

void GMUserLabelScroll::OnStart() {
  StartTask(MakeItems(platform::WeakHandle<GMUserLabelScroll>(this)));
}

platform::Task GMUserLabelScroll::MakeItems(platform::WeakHandle<GMUserLabelScroll> self) {
  // The labels as they stand at the start: a refetch while the rows are made does not reorder them.
  const UserLabelEntries labels = UserLabelManager::Instance().Labels().Labels();
  for (const auto& [key, value] : labels) {
    // Looked up again after each suspension, as the scroll may have gone in between; the task then
    // ends with the remaining rows unmade.
    GMUserLabelScroll* scroll = self.Get();
    if (scroll == nullptr || scroll->content == nullptr) {
      co_return;
    }
    platform::GameObject* row = UIManager::Instantiate(scroll->itemTemplate, *scroll->content);
    if (GMUserLabelItem* item = row != nullptr ? row->GetComponent<GMUserLabelItem>() : nullptr) {
      item->Init(key, UserLabels::ValueText(value), &GMUserLabelScroll::OnChangeUserLabel);
      scroll->ChangeUserLabelAction.emplace_back([handle = platform::WeakHandle<GMUserLabelItem>(item)] {
        if (const GMUserLabelItem* alive = handle.Get()) {
          alive->ChangeAll();
        }
      });
    }
    // Ten labels take ten frames, and a ChangeAll before the end reaches only the rows made so
    // far.
    co_await platform::NextFrame();
  }
}

void GMUserLabelScroll::ChangeAll() {
  // Walking a copy keeps the loop valid if the member vector grows while an action runs.
  const std::vector<std::function<void()>> actions = ChangeUserLabelAction;
  for (const std::function<void()>& action : actions) {
    action();
  }
  GMController::Instance().UpdateUserLabels();
}

void GMUserLabelScroll::OnChangeUserLabel(const std::string& key, const std::string& value, bool change_all) {
  // The store is tested first so that it also happens when change_all is set.
  if (GMUserLabelGetters::SetGmUserLabel(key, value) && !change_all) {
    GMController::Instance().UpdateUserLabels();
  }
}

}  // namespace escape
