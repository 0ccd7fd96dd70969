/*
 * Registers the gift cells, entrances and dialogs with the component registry, each under a name
 * and with the fields it exposes. Object links are registered by Reference, plain data such as
 * template names by Value, and a list of structs by Records. The classes whose own private or
 * protected fields are listed grant access by friendship. Shared dialog fields are added first
 * through helpers, and each dialog then chains its own.
 */
#include "meta/giftui/GiftUIComponentTypes.h"

#include "framework/CustomButton.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "meta/giftui/Gift299AdsDialog.h"
#include "meta/giftui/GiftButton.h"
#include "meta/giftui/GiftCombinationDialog.h"
#include "meta/giftui/GiftCombinationEntrance.h"
#include "meta/giftui/GiftCombinationItem.h"
#include "meta/giftui/GiftDialog.h"
#include "meta/giftui/GiftEntrance.h"
#include "meta/giftui/GiftGoldDialog.h"
#include "meta/giftui/GiftNoAdsDialog.h"
#include "meta/giftui/GiftNoAdsDialogAuto.h"
#include "meta/giftui/GiftNoAdsEntrance.h"
#include "meta/giftui/GiftOnlyDialog.h"
#include "meta/giftui/GiftPlusDialog.h"
#include "meta/giftui/GiftReviveDialog.h"
#include "meta/giftui/GroupRewardItem.h"
#include "meta/giftui/RewardItem.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {
// One field list for GiftDialog and the dialogs derived from it; T only selects whose builder
// receives it. The member pointers are taken on GiftDialog itself, where the friendship applies.
// Returning the builder lets a caller chain further fields.
template <typename T>
platform::FieldBuilder<T>& GiftUIComponentTypes::GiftDialogFields(platform::FieldBuilder<T>& builder) {
  // The fields common to screen dialogs come first; those below belong to the gift dialogs alone.
  return ScreenComponentTypes::DialogFields(builder)
      .Reference("_cellItem", &GiftDialog::_cellItem)
      .Value("_cellItemTemplate", &GiftDialog::_cellItemTemplate)
      .Reference("_rewardParent", &GiftDialog::_rewardParent)
      .Reference("_titleTex", &GiftDialog::_titleTex)
      .Reference("_closeButton", &GiftDialog::_closeButton)
      .Reference("_goldCoinBuyButton", &GiftDialog::_goldCoinBuyButton)
      .Reference("_costGoldCoinTex", &GiftDialog::_costGoldCoinTex)
      .Reference("_freeBuyButton", &GiftDialog::_freeBuyButton)
      .Reference("_timerTex", &GiftDialog::_timerTex)
      .Reference("_timerRoot", &GiftDialog::_timerRoot)
      .Reference("_originalPriceRoot", &GiftDialog::_originalPriceRoot)
      .Reference("_originalPriceBuyButton", &GiftDialog::_originalPriceBuyButton)
      .Reference("_priceTex", &GiftDialog::_priceTex)
      .Reference("_oldPriceTex", &GiftDialog::_oldPriceTex);
}

// The strings are separate from the C++ names: renaming a member in code does not change the name
// it is registered under, so the two have to be kept in step by hand.
void GiftUIComponentTypes::Register(platform::ComponentRegistry& registry) {
  // The reward cell that GiftDialog and GiftReviveDialog point to through their _cellItem fields.
  registry.Register<RewardItem>("RewardItem")
      .Reference("_root", &RewardItem::_root)
      .Reference("_iconImg", &RewardItem::_iconImg)
      .Reference("_valueTex", &RewardItem::_valueTex);
  // GiftOnlyDialog looks for this component on the object made from its group template, and logs
  // an error when it is missing. The big-cell template here is the group's own value, separate
  // from the dialog's field of the same name.
  registry.Register<GroupRewardItem>("GroupRewardItem")
      .Reference("_root", &GroupRewardItem::_root)
      .Value("_cellBigOneItemTemplate", &GroupRewardItem::_cellBigOneItemTemplate);
  registry.Register<GiftCombinationItem>("GiftCombinationItem")
      .Reference("_root", &GiftCombinationItem::_root)
      .Reference("_items", &GiftCombinationItem::_items);

  registry.Register<GiftButton>("GiftButton")
      .Reference("_root", &GiftButton::_root)
      .Reference("_entranceButton", &GiftButton::_entranceButton);
  // A list of buttons is registered with the same call as a single link. Its order matters, since
  // GiftEntrance gives gift 0 to the first entry.
  registry.Register<GiftEntrance>("GiftEntrance").Reference("_buttons", &GiftEntrance::_buttons);
  registry.Register<GiftCombinationEntrance>("GiftCombinationEntrance")
      .Reference("_root", &GiftCombinationEntrance::_root)
      .Reference("_entranceButton", &GiftCombinationEntrance::_entranceButton)
      .Reference("_timerTex", &GiftCombinationEntrance::_timerTex);
  // Leaving _root unset is allowed: Root() then falls back to the component's own object. An unset
  // button only means that no click listener is added.
  registry.Register<GiftNoAdsEntrance>("GiftNoAdsEntrance")
      .Reference("_root", &GiftNoAdsEntrance::_root)
      .Reference("_entranceButton", &GiftNoAdsEntrance::_entranceButton);

  // The builder gets a name because GiftDialogFields takes it by non-const reference, which a
  // temporary could not bind to.
  auto gift = registry.Register<GiftDialog>("GiftDialog");
  GiftDialogFields(gift);
  // GiftGoldDialog only overrides ShowItem and adds no fields, so the shared list is all it needs
  // and it declares no friend.
  auto gold = registry.Register<GiftGoldDialog>("GiftGoldDialog");
  GiftDialogFields(gold);
  // The rows go under _rewardParentRoot, an extra link beside the inherited _rewardParent, which
  // this dialog hides. The row template is a Value because it is a name passed to
  // UIManager::Instantiate, not an object in the dialog.
  auto plus = registry.Register<GiftPlusDialog>("GiftPlusDialog");
  GiftDialogFields(plus)
      .Reference("_rewardParentRoot", &GiftPlusDialog::_rewardParentRoot)
      .Value("_rewardRowTemplate", &GiftPlusDialog::_rewardRowTemplate);
  // Three price labels are added for the symbol, whole part and decimals; the inherited _priceTex
  // stays registered as well.
  auto only = registry.Register<GiftOnlyDialog>("GiftOnlyDialog");
  GiftDialogFields(only)
      .Reference("_rewardParentRoot", &GiftOnlyDialog::_rewardParentRoot)
      .Reference("_priceSymbolText", &GiftOnlyDialog::_priceSymbolText)
      .Reference("_priceFirstText", &GiftOnlyDialog::_priceFirstText)
      .Reference("_priceOtherText", &GiftOnlyDialog::_priceOtherText)
      .Value("_cellBigOneItemTemplate", &GiftOnlyDialog::_cellBigOneItemTemplate)
      .Value("_cellGroupItemTemplate", &GiftOnlyDialog::_cellGroupItemTemplate);

  // Registered without GiftDialogFields, so this dialog lists its close button and templates
  // itself.
  auto combination = registry.Register<GiftCombinationDialog>("GiftCombinationDialog");
  ScreenComponentTypes::DialogFields(combination)
      .Value("_doubleItemTemplate", &GiftCombinationDialog::_doubleItemTemplate)
      .Value("_itemTemplate", &GiftCombinationDialog::_itemTemplate)
      .Reference("_closeButton", &GiftCombinationDialog::_closeButton)
      .Reference("_timeTex", &GiftCombinationDialog::_timeTex)
      .Records("_giftsItem", &GiftCombinationDialog::_giftsItem,
               [](platform::FieldBuilder<GiftCombinationDialog::GiftItem>& item) {
                 using Item = GiftCombinationDialog::GiftItem;
                 // Describes one element of the list: two plain values, then three links. The
                 // member pointers are taken on the nested struct, not on the dialog.
                 item.Value("Index", &Item::Index)
                     .Value("Count", &Item::Count)
                     .Reference("BuyButton", &Item::BuyButton)
                     .Reference("PriceTex", &Item::PriceTex)
                     .Reference("RewardParent", &Item::RewardParent);
               });

  // Only the links are registered; the store entry and the close callback are runtime state that
  // Init supplies.
  auto no_ads = registry.Register<GiftNoAdsDialog>("GiftNoAdsDialog");
  ScreenComponentTypes::DialogFields(no_ads)
      .Reference("_titleTex", &GiftNoAdsDialog::_titleTex)
      .Reference("_closeButton", &GiftNoAdsDialog::_closeButton)
      .Reference("_buyButton", &GiftNoAdsDialog::_buyButton)
      .Reference("_priceText", &GiftNoAdsDialog::_priceText);
  // Unlike GiftNoAdsDialog, this one has no title field to register.
  auto no_ads_auto = registry.Register<GiftNoAdsDialogAuto>("GiftNoAdsDialogAuto");
  ScreenComponentTypes::DialogFields(no_ads_auto)
      .Reference("_closeButton", &GiftNoAdsDialogAuto::_closeButton)
      .Reference("_buyButton", &GiftNoAdsDialogAuto::_buyButton)
      .Reference("_priceText", &GiftNoAdsDialogAuto::_priceText);
  auto small_amount = registry.Register<Gift299AdsDialog>("Gift299AdsDialog");
  ScreenComponentTypes::DialogFields(small_amount)
      .Reference("_titleTex", &Gift299AdsDialog::_titleTex)
      .Reference("_closeButton", &Gift299AdsDialog::_closeButton)
      .Reference("_buyButton", &Gift299AdsDialog::_buyButton)
      .Reference("_priceText", &Gift299AdsDialog::_priceText);
  // Several names repeat those of GiftDialog, but this class derives from BaseGiftDialog and
  // declares its own members, so GiftDialogFields cannot serve it. A field added to that shared
  // list has to be added here separately if this dialog needs it.
  auto revive = registry.Register<GiftReviveDialog>("GiftReviveDialog");
  ScreenComponentTypes::DialogFields(revive)
      .Reference("_closeButton", &GiftReviveDialog::_closeButton)
      .Reference("_buyButton", &GiftReviveDialog::_buyButton)
      .Reference("_priceTex", &GiftReviveDialog::_priceTex)
      .Reference("_cellItem", &GiftReviveDialog::_cellItem)
      .Value("_cellItemTemplate", &GiftReviveDialog::_cellItemTemplate)
      .Reference("_rewardParent", &GiftReviveDialog::_rewardParent)
      .Reference("_titleTex", &GiftReviveDialog::_titleTex);
}

}  // namespace escape
