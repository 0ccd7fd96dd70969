#include "playerdata/devtools/DevToolComponentTypes.h"

#include "framework/CustomButton.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "platform/core/GameObject.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "playerdata/devtools/GMDialog.h"
#include "playerdata/devtools/GMItem.h"
#include "playerdata/devtools/GMItemsController.h"

namespace escape {

void DevToolComponentTypes::Register(platform::ComponentRegistry& registry) {
  auto dialog = registry.Register<GMDialog>("GMDialog");
  ScreenComponentTypes::DialogFields(dialog)
      .Reference("_content", &GMDialog::_content)
      .Reference("_inputFile", &GMDialog::_inputFile)
      .Reference("_userLabelScroll", &GMDialog::_userLabelScroll)
      .Reference("_giftPopConditionScroll", &GMDialog::_giftPopConditionScroll)
      .Reference("_giftScroll", &GMDialog::_giftScroll)
      .Reference("_des", &GMDialog::_des)
      .Reference("_input1", &GMDialog::_input1)
      .Reference("_input2", &GMDialog::_input2)
      .Reference("_title1", &GMDialog::_title1)
      .Reference("_title2", &GMDialog::_title2)
      .Reference("_applyButton", &GMDialog::_applyButton)
      .Reference("_closeButton", &GMDialog::_closeButton);
  registry.Register<GMItem>("GMItem")
      .Reference("_title", &GMItem::_title)
      .Reference("_mask", &GMItem::_mask)
      .Reference("_toggle", &GMItem::_toggle);
  registry.Register<GMItemsController>("GMItemsController")
      .Value("rowTemplate", &GMItemsController::rowTemplate)
      .Reference("toggleGroup", &GMItemsController::toggleGroup)
      .Reference("scrollContent", &GMItemsController::scrollContent);
}

}  // namespace escape
