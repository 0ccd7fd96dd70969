/*
 * Fills the component registry, so that templates can name the screen components and set their
 * fields. A Register call ties a type to a name, and the builder it gives back ties template field
 * names to member pointers. The strings are the contract with the templates: changing one breaks
 * the templates that use it, while a C++ member can be renamed freely.
 */
#include "framework/ui/ScreenComponentTypes.h"

#include "framework/CustomButton.h"
#include "framework/ui/DialogAnimation.h"
#include "framework/ui/DialogBase.h"
#include "framework/ui/DialogGradualChangeAnimation.h"
#include "framework/ui/DialogPlayClipAnimation.h"
#include "framework/ui/DialogStopDownAnimation.h"
#include "framework/ui/DialogStopToCloseAnimation.h"
#include "framework/ui/DialogUpDownAnimation.h"
#include "framework/ui/LayerContainer.h"
#include "framework/ui/LayerContainerCloseButton.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/TipPopView.h"
#include "framework/ui/TipView.h"
#include "framework/ui/WaitingDialog.h"
#include "platform/template/ComponentRegistry.h"

namespace escape {

void ScreenComponentTypes::Register(platform::ComponentRegistry& registry) {
  registry.Register<LayerContainer>("LayerContainer");
  registry.Register<LayerContainerCloseButton>("LayerContainerCloseButton");
  registry.Register<DialogAnimation>("DialogAnimation");
  registry.Register<DialogGradualChangeAnimation>("DialogGradualChangeAnimation");
  registry.Register<DialogPlayClipAnimation>("DialogPlayClipAnimation")
      .Reference("animator", &DialogPlayClipAnimation::animator_);
  registry.Register<DialogStopDownAnimation>("DialogStopDownAnimation");
  registry.Register<DialogStopToCloseAnimation>("DialogStopToCloseAnimation")
      .Value("residenceTime", &DialogStopToCloseAnimation::residence_time_);
  registry.Register<DialogUpDownAnimation>("DialogUpDownAnimation");

  // DialogFields takes its builder by non-const reference, so the builder is kept in a named
  // variable first.
  auto dialog = registry.Register<DialogBase>("DialogBase");
  DialogFields(dialog);
  auto message_box = registry.Register<MessageBox>("MessageBox");
  // DialogFields returns the builder it was given, so the box's own five fields chain after the
  // four shared by dialogs.
  DialogFields(message_box)
      .Reference("titleText", &MessageBox::title_text_)
      .Reference("descriptionText", &MessageBox::description_text_)
      .Reference("confirmButton", &MessageBox::confirm_button_)
      .Reference("cancelButton", &MessageBox::cancel_button_)
      .Reference("okButton", &MessageBox::ok_button_);
  auto waiting_dialog = registry.Register<WaitingDialog>("WaitingDialog");
  DialogFields(waiting_dialog).Reference("waitingImage", &WaitingDialog::waiting_image_);

  // The members referenced here and for TipPopView start as null, and the views check them before
  // use, so one left null just drops its part.
  registry.Register<TipView>("TipView").Reference("text", &TipView::text_);
  registry.Register<TipPopView>("TipPopView")
      .Reference("button", &TipPopView::button_)
      .Reference("showContent", &TipPopView::show_content_)
      .Reference("content", &TipPopView::content_);
}

}  // namespace escape
