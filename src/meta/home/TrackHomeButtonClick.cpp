/*
 * Hooks the button's click at creation and forwards button_type_ to the tracker; an object without
 * a CustomButton gets no listener and sends nothing by itself.
 */
#include "meta/home/TrackHomeButtonClick.h"

#include "framework/CustomButton.h"
#include "meta/home/HomeTrack.h"
#include "platform/core/GameObject.h"

namespace escape {

void TrackHomeButtonClick::OnCreate() {
  m_button_ = GetGameObject().GetComponent<CustomButton>();
  if (m_button_ != nullptr) {
    m_button_->OnClick().AddListener([this](CustomButton&) { SendEvent(); });
  }
}

void TrackHomeButtonClick::SendEvent() const {
  HomeTrack::Home_Button_Click(button_type_);
}

}  // namespace escape
