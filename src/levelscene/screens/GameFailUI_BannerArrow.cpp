/*
 * Shows two arrow buttons when the carousel given to Init has something to page through, and
 * scrolls it one banner back or forward on a click.
 */
#include "levelscene/screens/GameFailUI_BannerArrow.h"

#include "framework/CustomButton.h"
#include "meta/failbanner/FailBannerControl.h"
#include "platform/core/GameObject.h"

namespace escape {

void GameFailUI_BannerArrow::Init(FailBannerControl* control) {
  control_ = control;
  const bool shown = control != nullptr && control->IsOpen() && control->ItemCount() >= 2;
  GetGameObject().SetActive(shown);
  if (!shown || bound_) {
    return;
  }
  // Init may run again: the listeners are added once and read control_ at the click, so they
  // follow the latest carousel.
  bound_ = true;
  const auto bind = [this](CustomButton* button, int offset) {
    if (button != nullptr) {
      button->OnClick().AddListener([this, offset](CustomButton&) {
        if (control_ != nullptr) {
          control_->ScrollToNext(offset);
        }
      });
    }
  };
  bind(leftBtn, -1);
  bind(rightBtn, 1);
}

}  // namespace escape
