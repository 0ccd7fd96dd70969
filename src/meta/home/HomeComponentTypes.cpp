/*
 * Binds the field names used in templates to the members of the home page's components, so that
 * the registry can fill them when a template is built. Registration has to come before the first
 * template that uses one of these components.
 */
#include "meta/home/HomeComponentTypes.h"

#include "framework/CustomButton.h"
#include "meta/home/AddAnimationItem.h"
#include "meta/home/HomeEntranceRewardAnimation.h"
#include "meta/home/NoAdsEntrance.h"
#include "meta/home/TrackHomeButtonClick.h"
#include "platform/recorders/Animator.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {

void HomeComponentTypes::Register(platform::ComponentRegistry& registry) {
  // The strings are the names templates refer to, so renaming a C++ member is free but changing a
  // string is not. The private members are reachable because the class declares HomeComponentTypes
  // a friend.
  registry.Register<AddAnimationItem>("AddAnimationItem")
      .Reference("iconImg", &AddAnimationItem::icon_img_)
      .Reference("addAnimator", &AddAnimationItem::add_animator_)
      .Reference("addNumberTex", &AddAnimationItem::add_number_tex_)
      .Reference("lightSkeleton", &AddAnimationItem::light_skeleton_);
  // The effect templates are path strings and go in as values, while the parent node is a pointer
  // to an object and goes in as a reference.
  registry.Register<HomeEntranceRewardAnimation>("HomeEntranceRewardAnimation")
      .Value("leftAddEffectTemplate", &HomeEntranceRewardAnimation::left_add_effect_template_)
      .Value("rightAddEffectTemplate", &HomeEntranceRewardAnimation::right_add_effect_template_)
      .Reference("parentNode", &HomeEntranceRewardAnimation::parent_node_);
  registry.Register<NoAdsEntrance>("NoAdsEntrance")
      .Reference("entranceButton", &NoAdsEntrance::entrance_button_);
  registry.Register<TrackHomeButtonClick>("TrackHomeButtonClick")
      .Value("buttonType", &TrackHomeButtonClick::button_type_);
}

}  // namespace escape
