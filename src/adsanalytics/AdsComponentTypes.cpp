/*
 * Makes the ad-break notice known to the registry with the fields every dialog shares, then passes
 * the same registry on to the ad developer tools' own registration.
 */
#include "adsanalytics/AdsComponentTypes.h"

#include "adsanalytics/ads/AdBreakDialog.h"
#include "adsanalytics/devtools/AdsDevToolComponentTypes.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "platform/template/ComponentRegistry.h"

namespace escape {

void AdsComponentTypes::Register(platform::ComponentRegistry& registry) {
  auto ad_break = registry.Register<AdBreakDialog>("AdBreakDialog");
  ScreenComponentTypes::DialogFields(ad_break);
  AdsDevToolComponentTypes::Register(registry);
}

}  // namespace escape
