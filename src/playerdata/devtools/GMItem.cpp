/*
 * Fills one row of the tool list and links its toggle to the selection event, which goes out with
 * the controller as sender.
 */
#include "playerdata/devtools/GMItem.h"

#include "framework/EventSender.h"
#include "platform/core/GameObject.h"
#include "platform/core/WeakHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "playerdata/devtools/GMController.h"
#include "playerdata/devtools/GMEvents.h"

namespace escape {

void GMItem::Init(int index, const GMInfo& info, platform::ToggleGroup* group, bool is_on) {
  _index = index;
  _gmInfo = info;
  _gMType = info.Type;
  if (_title != nullptr) {
    _title->SetText(info.Title);
  }
  if (_toggle == nullptr) {
    return;
  }
  _toggle->SetGroup(group);
  // The toggle keeps this callback, so it holds a weak handle and does nothing once the item is
  // gone.
  platform::WeakHandle<GMItem> self(this);
  _toggle->AddValueChanged([self](bool on) {
    GMItem* item = self.Get();
    if (item == nullptr) {
      return;
    }
    if (item->_mask != nullptr) {
      item->_mask->SetActive(on);
    }
    if (on) {
      EventSender::ScheduleEvent<GM_OnSelected>(&GMController::Instance(), item->_index);
    }
  });
  // Set after the group and the listener are in place, so a change made here can reach both.
  _toggle->SetIsOn(is_on);
}

}  // namespace escape
