#pragma once

#include <string>

#include "platform/core/Component.h"

namespace escape {

class CustomButton;

// On a home button: each click of the button on the same object sends Home_Button_Click with the button's
// type, set in the template.
class TrackHomeButtonClick final : public platform::Component {
 public:
  void SendEvent() const;
  const std::string& ButtonType() const { return button_type_; }

 protected:
  void OnCreate() override;

 private:
  friend class HomeComponentTypes;

  std::string button_type_;
  CustomButton* m_button_ = nullptr;
};

}  // namespace escape
