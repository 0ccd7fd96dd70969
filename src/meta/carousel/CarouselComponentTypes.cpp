/*
 * Binds the names used in templates to the carousel classes and their fields. Register gives each
 * concrete component an entry, and where the class has fields to fill, chains them to it.
 * Reference is used for pointers to objects and lists of them, and Value for settings such as
 * times. The strings must match the templates exactly, so renaming a member here is free but
 * renaming a string is not.
 */
#include "meta/carousel/CarouselComponentTypes.h"

#include "framework/CustomButton.h"
#include "meta/carousel/ActivityShareContent.h"
#include "meta/carousel/ActivityShareContentDynamic.h"
#include "meta/carousel/ActivityShareContentOnlyShowOne.h"
#include "meta/carousel/ActivityShareItemEnergy.h"
#include "meta/carousel/ActivityShareItemStar.h"
#include "meta/carousel/ActivityShareItemTemp.h"
#include "meta/carousel/ActivityShareLevelTopTip.h"
#include "meta/carousel/SliderInfoContent.h"
#include "meta/carousel/SliderInfoSimple.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Label.h"

namespace escape {

// Many of the members named below are private or protected; the classes shown with such fields
// declare this one a friend to allow it.
void CarouselComponentTypes::Register(platform::ComponentRegistry& registry) {
  registry.Register<SliderInfoSimple>("SliderInfoSimple");
  registry.Register<ActivityShareItemEnergy>("ActivityShareItemEnergy");
  registry.Register<ActivityShareItemStar>("ActivityShareItemStar")
      .Reference("value", &ActivityShareItemStar::value_);
  registry.Register<ActivityShareItemTemp>("ActivityShareItemTemp");
  registry.Register<ActivityShareContent>("ActivityShareContent")
      .Reference("items", &ActivityShareContent::items_);
  // The tile list is inherited from ActivityShareContent and is listed again for this entry, next
  // to the content object that AddItem uses as parent.
  registry.Register<ActivityShareContentDynamic>("ActivityShareContentDynamic")
      .Reference("items", &ActivityShareContentDynamic::items_)
      .Reference("content", &ActivityShareContentDynamic::content_);
  // This page does not derive from ActivityShareContent, so its list is a separate member under
  // the same key.
  registry.Register<ActivityShareContentOnlyShowOne>("ActivityShareContentOnlyShowOne")
      .Reference("items", &ActivityShareContentOnlyShowOne::items_);
  registry.Register<SliderInfoContent>("SliderInfoContent")
      .Reference("infos", &SliderInfoContent::infos_)
      .Reference("triggerButton", &SliderInfoContent::trigger_button_)
      .Value("oneShowTime", &SliderInfoContent::one_show_time_)
      .Reference("dynamicRoot", &SliderInfoContent::dynamic_root_)
      .Value("dynamicItemCountPer", &SliderInfoContent::dynamic_item_count_per_)
      .Reference("shareItemDynamic", &SliderInfoContent::share_item_dynamic_)
      .Value("activityShareContentDynamic", &SliderInfoContent::activity_share_content_dynamic_);
  // The resting position has no entry because OnCreate reads it from the root.
  registry.Register<ActivityShareLevelTopTip>("ActivityShareLevelTopTip")
      .Reference("root", &ActivityShareLevelTopTip::root_)
      .Value("stopTime", &ActivityShareLevelTopTip::stop_time_)
      .Reference("shareContent", &ActivityShareLevelTopTip::share_content_);
}

}  // namespace escape
