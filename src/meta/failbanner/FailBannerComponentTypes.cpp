/*
 * Tells the component registry the names of the fail banner components and which template field
 * fills which member. String members that hold template paths are bound as values, and pointers to
 * objects or other components as references. The bound members are private, so their classes name
 * this one as a friend.
 */
#include "meta/failbanner/FailBannerComponentTypes.h"

#include "framework/CustomButton.h"
#include "meta/failbanner/BaseFailBannerItem.h"
#include "meta/failbanner/FailBannerControl.h"
#include "meta/failbanner/FailBannerScroll.h"
#include "meta/failbanner/FailDotControl.h"
#include "meta/failbanner/FailDotItem.h"
#include "meta/failbanner/ItemFailGift.h"
#include "meta/failbanner/ItemFailPassBattle.h"
#include "meta/giftui/RewardItem.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecyclingScrollList.h"

namespace escape {

void FailBannerComponentTypes::Register(platform::ComponentRegistry& registry) {
  registry.Register<FailBannerControl>("FailBannerControl")
      .Reference("_root", &FailBannerControl::_root)
      .Reference("_scroll", &FailBannerControl::_scroll)
      .Reference("_dotControl", &FailBannerControl::_dotControl);
  // The template field is called "list" although the member is _list; the string is the template's
  // side of the binding, so renaming the member must leave it alone.
  registry.Register<FailBannerScroll>("FailBannerScroll").Reference("list", &FailBannerScroll::_list);
  // Has no fields to fill; it is registered so that FailBannerScroll can find it below a banner's
  // root.
  registry.Register<BaseFailBannerItem>("BaseFailBannerItem");
  registry.Register<ItemFailGift>("ItemFailGift")
      .Value("rewardItemTemplate", &ItemFailGift::rewardItemTemplate)
      .Reference("moneyRewardItem", &ItemFailGift::moneyRewardItem)
      .Reference("rewardRoot", &ItemFailGift::rewardRoot)
      .Reference("priceText", &ItemFailGift::priceText)
      .Reference("buyBtn", &ItemFailGift::buyBtn);
  registry.Register<ItemFailPassBattle>("ItemFailPassBattle")
      .Reference("buyBtn", &ItemFailPassBattle::buyBtn)
      .Reference("priceText", &ItemFailPassBattle::priceText);
  registry.Register<FailDotControl>("FailDotControl")
      .Value("_dotTemplate", &FailDotControl::_dotTemplate)
      .Reference("_dotParent", &FailDotControl::_dotParent);
  registry.Register<FailDotItem>("FailDotItem").Reference("_onRoot", &FailDotItem::_onRoot);
}

}  // namespace escape
