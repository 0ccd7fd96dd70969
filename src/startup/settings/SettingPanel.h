#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
class Label;
}

namespace escape {

class CustomButton;

// The settings page's version line, its terms and privacy links and the feedback mail. The link targets,
// the mailbox and the product name are data of the page's template.
class SettingPanel final : public platform::Component {
 public:
  void OnConnectUsButton() { SendMail(); }
  void SendMail() const;
  // The feedback mail's address, before it is made a URI.
  std::string MailAddress() const;
  // Percent-encodes what a URI may not carry as it stands (spaces, line breaks, non-ASCII bytes).
  static std::string NormaliseUri(const std::string& address);

 protected:
  void OnCreate() override;

 private:
  friend class HomeShellComponentTypes;

  std::string MailBody() const;

  CustomButton* terms_of_us_bttton_ = nullptr;
  CustomButton* privacy_policy_bttton_ = nullptr;
  CustomButton* contact_button_ = nullptr;
  platform::Label* version_text_ = nullptr;
  std::string url_privacy_policy_;
  std::string url_terms_of_use_;
  std::string feedback_mailbox_;
  std::string product_name_;
};

}  // namespace escape
