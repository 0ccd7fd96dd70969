/*
 * Binds the private fields of the star and the rating dialog to the names a template uses for
 * them.
 */
#include "meta/rate/RateComponentTypes.h"

#include "framework/CustomButton.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "meta/rate/RateUsBox.h"
#include "meta/rate/StarItem.h"
#include "platform/core/GameObject.h"
#include "platform/template/ComponentRegistry.h"

namespace escape {

// The member pointers reach private fields through the friend declarations in StarItem and
// RateUsBox, so both classes must keep naming this one as a friend.
void RateComponentTypes::Register(platform::ComponentRegistry& registry) {
  registry.Register<StarItem>("StarItem")
      .Value("index", &StarItem::index_)
      .Reference("starButton", &StarItem::star_button_)
      .Reference("starObj", &StarItem::star_obj_);
  auto box = registry.Register<RateUsBox>("RateUsBox");
  ScreenComponentTypes::DialogFields(box)
      .Reference("starItems", &RateUsBox::star_items_)
      .Reference("closeButton", &RateUsBox::close_button_)
      .Reference("nextTimeButton", &RateUsBox::next_time_button_)
      .Reference("rateUsButton", &RateUsBox::rate_us_button_);
}

}  // namespace escape
