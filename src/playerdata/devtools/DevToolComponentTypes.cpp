/*
 * Ties the names used by the developer tools' screen templates to the C++ components and members
 * behind them. Each Register call takes a component's name and gives back an object on which the
 * fields are chained, name first and member pointer second. The three dialogs first pass that
 * object through ScreenComponentTypes::DialogFields, then add their own fields. The bound members
 * start out null in the components shown here, and their code tests for null before using them, so
 * a field left unbound turns off its part of the screen.
 */
#include "playerdata/devtools/DevToolComponentTypes.h"

#include "framework/CustomButton.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "platform/core/GameObject.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "playerdata/devtools/CloseGMBtn.h"
#include "playerdata/devtools/DevAssistantGUI.h"
#include "playerdata/devtools/GMBoxButton.h"
#include "playerdata/devtools/GMBoxGift.h"
#include "playerdata/devtools/GMDialog.h"
#include "playerdata/devtools/GMItem.h"
#include "playerdata/devtools/GMItemsController.h"
#include "playerdata/devtools/GMLanguageDialog.h"
#include "playerdata/devtools/GMUserLabelDialog.h"
#include "playerdata/devtools/GMUserLabelItem.h"
#include "playerdata/devtools/GMUserLabelScroll.h"

namespace escape {

// Runs once per registry to fill it. The bound members are private, and the components name this
// class as a friend so that their member pointers can be taken here.
void DevToolComponentTypes::Register(platform::ComponentRegistry& registry) {
  auto dialog = registry.Register<GMDialog>("GMDialog");
  // DialogFields takes the registration as an argument and returns something the chain continues
  // on, so the dialog's own fields follow in the same statement. That is why the registration is
  // held in a named variable first.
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
  // The quoted names are plain strings that the compiler cannot compare with the members, so
  // renaming a member here leaves the template's name unchanged and the two can drift apart.
  registry.Register<GMItem>("GMItem")
      .Reference("_title", &GMItem::_title)
      .Reference("_mask", &GMItem::_mask)
      .Reference("_toggle", &GMItem::_toggle);
  // rowTemplate is a string naming what to instantiate, so it is bound with Value; the pointers to
  // other objects go through Reference.
  registry.Register<GMItemsController>("GMItemsController")
      .Value("rowTemplate", &GMItemsController::rowTemplate)
      .Reference("toggleGroup", &GMItemsController::toggleGroup)
      .Reference("scrollContent", &GMItemsController::scrollContent);
  registry.Register<GMUserLabelScroll>("GMUserLabelScroll")
      .Value("itemTemplate", &GMUserLabelScroll::itemTemplate)
      .Reference("allChangeButton", &GMUserLabelScroll::allChangeButton)
      .Reference("content", &GMUserLabelScroll::content);
  registry.Register<GMUserLabelItem>("GMUserLabelItem")
      .Reference("userLabelText", &GMUserLabelItem::userLabelText)
      .Reference("valueInputField", &GMUserLabelItem::valueInputField)
      .Reference("changeButton", &GMUserLabelItem::changeButton);
  auto label_dialog = registry.Register<GMUserLabelDialog>("GMUserLabelDialog");
  ScreenComponentTypes::DialogFields(label_dialog)
      .Reference("_dropDown", &GMUserLabelDialog::_dropDown)
      .Reference("_inputField", &GMUserLabelDialog::_inputField)
      .Reference("_btnModify", &GMUserLabelDialog::_btnModify)
      .Reference("_btnClose", &GMUserLabelDialog::_btnClose)
      .Reference("_btnClearAll", &GMUserLabelDialog::_btnClearAll);
  auto language_dialog = registry.Register<GMLanguageDialog>("GMLanguageDialog");
  ScreenComponentTypes::DialogFields(language_dialog)
      .Reference("_closeBtn", &GMLanguageDialog::_closeBtn)
      .Reference("_dropdown", &GMLanguageDialog::_dropdown);
  registry.Register<GMBoxGift>("GMBoxGift")
      .Reference("_inputField", &GMBoxGift::_inputField)
      .Reference("_openGiftByName", &GMBoxGift::_openGiftByName)
      .Reference("_inputFieldId", &GMBoxGift::_inputFieldId)
      .Reference("_openGiftById", &GMBoxGift::_openGiftById);
  // These last three components have no template fields, so the name alone is registered.
  registry.Register<GMBoxButton>("GMBoxButton");
  registry.Register<CloseGMBtn>("CloseGMBtn");
  registry.Register<DevAssistantGUI>("DevAssistantGUI");
}

}  // namespace escape
