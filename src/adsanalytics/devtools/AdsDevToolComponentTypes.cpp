/*
 * Ties the class names and field names used in templates to the C++ types and members that receive
 * them. A GMBox first gets the fields shared by dialogs, then its own five buttons; GMToolOpener
 * gets only its tool name. The quoted names must match the templates.
 */
#include "adsanalytics/devtools/AdsDevToolComponentTypes.h"

#include "adsanalytics/devtools/GMBox.h"
#include "adsanalytics/devtools/GMToolOpener.h"
#include "framework/CustomButton.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "platform/template/ComponentRegistry.h"

namespace escape {

void AdsDevToolComponentTypes::Register(platform::ComponentRegistry& registry) {
  auto box = registry.Register<GMBox>("GMBox");
  ScreenComponentTypes::DialogFields(box)
      .Reference("_closeButton", &GMBox::_closeButton)
      .Reference("_noAds", &GMBox::_noAds)
      .Reference("_showBanner", &GMBox::_showBanner)
      .Reference("_showReward", &GMBox::_showReward)
      .Reference("_showInterstitial", &GMBox::_showInterstitial);
  registry.Register<GMToolOpener>("GMToolOpener").Value("tool", &GMToolOpener::tool);
}

}  // namespace escape
