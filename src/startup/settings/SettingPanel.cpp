/*
 * Fills in the version line, connects the link buttons and composes the feedback mail. The mail is
 * built in steps: MailBody gathers the device lines, MailAddress puts them behind the mailbox and
 * subject as plain text, and NormaliseUri encodes the whole before it is opened.
 */
#include "startup/settings/SettingPanel.h"

#include <array>

#include "framework/CompositeFormatter.h"
#include "framework/CustomButton.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/system/UrlOpener.h"
#include "platform/ui/Label.h"
#include "playerdata/DB.h"
#include "playerdata/UserInfo.h"
#include "startup/package/ContentPackageController.h"

namespace escape {
namespace {

// The desktop stands in for the phone in the mail's device lines.
constexpr const char* kDeviceModel = "Desktop";
constexpr const char* kOperatingSystem = "Linux";

bool IsUriCharacter(unsigned char c) {
  // The percent sign is absent on purpose of the encoding: a literal one in the text becomes %25.
  static constexpr std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,;=";
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         kAllowed.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

void SettingPanel::OnCreate() {
  const platform::Device& device = GetEngine().GetDevice();
  if (version_text_ != nullptr) {
    // Application version first, content package version second: 1.2.0 and 35 would give
    // Version:1.2.0_35.
    const std::array<FormatArgument, 2> arguments{device.ApplicationVersion(),
                                                  ContentPackageController::Instance().VersionNumber()};
    version_text_->SetText(CompositeFormatter::Format("Version:{0}_{1}", arguments));
  }
  if (privacy_policy_bttton_ != nullptr) {
    // The link is read from the member at the tap, not copied when the listener is added.
    privacy_policy_bttton_->OnClick().AddListener(
        [this](CustomButton&) { platform::UrlOpener::Open(url_privacy_policy_); });
  }
  if (terms_of_us_bttton_ != nullptr) {
    terms_of_us_bttton_->OnClick().AddListener(
        [this](CustomButton&) { platform::UrlOpener::Open(url_terms_of_use_); });
  }
  if (contact_button_ != nullptr) {
    contact_button_->OnClick().AddListener([this](CustomButton&) { OnConnectUsButton(); });
  }
}

std::string SettingPanel::MailBody() const {
  const platform::Device& device = GetEngine().GetDevice();
  const std::string& user_id = DB::UserInfo().UserID();
  // With no user id the whole line is left out, so no bare UID label appears; otherwise it ends in
  // its own line break.
  const std::string uid_line = user_id.empty() ? std::string() : "UID:" + user_id + "\n";
  return "My Suggestion/Feedback is\n\n\n\n\nPlease don't delete the information "
         "below\n=========\nGameName:" +
         product_name_ + "\nGameVersion:" + device.ApplicationVersion() + "\nDevice Model:" + kDeviceModel +
         "\nPlatform:Android\nOSversion:" + kOperatingSystem + "\n" + uid_line +
         "Region:" + device.SystemLanguage() + "\n=========\nPlease don't delete the information above\n";
}

std::string SettingPanel::MailAddress() const {
  const std::string& version = GetEngine().GetDevice().ApplicationVersion();
  return "mailto:" + feedback_mailbox_ + "?subject=" + product_name_ + "(" + version + ")'s feedback" +
         "&body=" + MailBody();
}

void SettingPanel::SendMail() const {
  platform::UrlOpener::Open(NormaliseUri(MailAddress()));
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. Apply it once only:
// a second pass would turn %20 into %2520.
std::string SettingPanel::NormaliseUri(const std::string& address) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri;
  for (const char ch : address) {
    // Plain char may be signed; without the cast a byte above 0x7F could give a negative index
    // into kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUriCharacter(c)) {
      uri += ch;
    } else {
      uri += '%';
      // High half first, then low half: a line break, 0x0A, gives 0 and 10, hence %0A, and a
      // space, 0x20, gives %20.
      uri += kHex[c >> 4];
      uri += kHex[c & 0x0F];
    }
  }
  return uri;
}

}  // namespace escape
