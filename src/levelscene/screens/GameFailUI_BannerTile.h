#pragma once

#include "platform/core/Component.h"

namespace platform {
class CanvasGroup;
class Label;
}  // namespace platform

namespace escape {

class FailBannerControl;
struct FailBannerData;

// The title over the fail dialog's offer carousel: the season pass's title for its banner, the revive pack's
// for any other, and the sale flag shown for every banner but the pass; follows the carousel's selection.
class GameFailUI_BannerTile final : public platform::Component {
 public:
  static constexpr float kSaleFlagFadeSeconds = 0.2f;

  // Null or a closed carousel hides the title. The carousel lives as long as the dialog.
  void Init(FailBannerControl* control);

  platform::Label* titleText = nullptr;
  // A group, so that the flag fades with its text.
  platform::CanvasGroup* saleFlag = nullptr;

 protected:
  void OnDestroy() override;

 private:
  void ShowBanner(const FailBannerData& banner, bool at_once);
  void StopFades();

  bool following_ = false;
};

}  // namespace escape
