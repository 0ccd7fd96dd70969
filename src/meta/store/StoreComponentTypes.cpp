/*
 * Maps the field names used in templates to the members of the store page's components, so that a
 * template can fill them before the code shown here uses them. Each class is registered under a
 * string name, and its fields are chained onto the builder that Register returns. Private members
 * can be named here because the components declare this class a friend. Fields common to rows and
 * items go through BoardFields; the rest are listed with their class.
 */
#include "meta/store/StoreComponentTypes.h"

#include "framework/CustomButton.h"
#include "meta/store/StoreAdGiftContainer.h"
#include "meta/store/StoreAdItem.h"
#include "meta/store/StoreAdRoot.h"
#include "meta/store/StoreBlendItem.h"
#include "meta/store/StoreBlendItemsLayout.h"
#include "meta/store/StoreBlendRoot.h"
#include "meta/store/StoreGoldItem.h"
#include "meta/store/StoreGoldRoot.h"
#include "meta/store/StorePanel.h"
#include "meta/store/StorePassItem.h"
#include "meta/store/StorePassRoot.h"
#include "meta/store/StorePropCountItem.h"
#include "meta/store/StorePropItem.h"
#include "meta/store/StorePropRoot.h"
#include "meta/store/StoreScrollView.h"
#include "meta/ui/CommonRewardItem.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingScrollList.h"

namespace escape {

// The members belong to StoreItemInBoard, so T must derive from it; a pointer to a base member
// converts to one of T. The builder is taken by non-const reference and so must be a named
// variable, which is why the callers store the result of Register first. The same builder comes
// back, letting the caller go on with fields of T.
template <typename T>
platform::FieldBuilder<T>& StoreComponentTypes::BoardFields(platform::FieldBuilder<T>& builder) {
  return builder.Value("height", &StoreItemInBoard::height_)
      .Reference("clickButton", &StoreItemInBoard::click_button_);
}

// The strings are the contract with the templates: renaming a C++ member is free, but changing a
// string needs the same change in the templates that use it.
void StoreComponentTypes::Register(platform::ComponentRegistry& registry) {
  registry.Register<StorePanel>("StorePanel")
      .Reference("_scrollView", &StorePanel::scroll_view_)
      .Reference("_titleBg", &StorePanel::title_bg_)
      .Value("_isMoneyEnough", &StorePanel::is_money_enough_);
  // The root fields are template paths, not objects: StoreScrollView instantiates them when the
  // list asks for a row. An empty path means that its row type can't be built. Review mode picks
  // blendRoot_check over blendRoot.
  registry.Register<StoreScrollView>("StoreScrollView")
      .Reference("list", &StoreScrollView::list_)
      .Value("blendRoot", &StoreScrollView::blend_root_)
      .Value("blendRoot_check", &StoreScrollView::blend_root_check_)
      .Value("adRoot", &StoreScrollView::ad_root_)
      .Value("goldRoot", &StoreScrollView::gold_root_)
      .Value("propRoot", &StoreScrollView::prop_root_)
      .Value("passRoot", &StoreScrollView::pass_root_);

  // The height given on a row component is the one StoreScrollView reads to size the list's rows.
  auto ad_root = registry.Register<StoreAdRoot>("StoreAdRoot");
  BoardFields(ad_root)
      .Reference("adItem", &StoreAdRoot::ad_item_)
      .Reference("giftContainer", &StoreAdRoot::gift_container_);
  auto blend_root = registry.Register<StoreBlendRoot>("StoreBlendRoot");
  // The order of this list is the slot order: InitSlots gives entry 0 to the first item, entry 1
  // to the second and so on.
  BoardFields(blend_root).Reference("items", &StoreBlendRoot::items_);
  auto gold_root = registry.Register<StoreGoldRoot>("StoreGoldRoot");
  BoardFields(gold_root).Reference("items", &StoreGoldRoot::items_);
  auto prop_root = registry.Register<StorePropRoot>("StorePropRoot");
  BoardFields(prop_root).Reference("items", &StorePropRoot::items_);
  auto pass_root = registry.Register<StorePassRoot>("StorePassRoot");
  // A single item, not a list, since the pass row shows one entry.
  BoardFields(pass_root).Reference("item", &StorePassRoot::item_);

  // Items take the same board fields as rows. For those derived from StoreOfferItem, the click
  // button is what starts the purchase.
  auto ad_item = registry.Register<StoreAdItem>("StoreAdItem");
  BoardFields(ad_item)
      .Reference("priceTex", &StoreAdItem::price_tex_)
      .Reference("nameText", &StoreAdItem::name_text_);
  auto gift_container = registry.Register<StoreAdGiftContainer>("StoreAdGiftContainer");
  BoardFields(gift_container)
      .Reference("rewardItemRoot", &StoreAdGiftContainer::reward_item_root_)
      .Reference("rewardItems", &StoreAdGiftContainer::reward_items_)
      .Reference("priceTex", &StoreAdGiftContainer::price_tex_)
      .Reference("nameText", &StoreAdGiftContainer::name_text_);
  auto blend_item = registry.Register<StoreBlendItem>("StoreBlendItem");
  BoardFields(blend_item)
      .Reference("_nameTex", &StoreBlendItem::name_tex_)
      .Reference("_priceTex", &StoreBlendItem::price_tex_)
      .Reference("_giftIcon", &StoreBlendItem::gift_icon_)
      .Reference("_diffirentLayouts", &StoreBlendItem::diffirent_layouts_)
      .Reference("_saleFlagRoot", &StoreBlendItem::sale_flag_root_)
      .Reference("_saleText", &StoreBlendItem::sale_text_);
  auto gold_item = registry.Register<StoreGoldItem>("StoreGoldItem");
  BoardFields(gold_item)
      .Reference("_countTex", &StoreGoldItem::count_tex_)
      .Reference("_priceTex", &StoreGoldItem::price_tex_)
      .Reference("_iconImg", &StoreGoldItem::icon_img_)
      .Reference("_saleFlagRoot", &StoreGoldItem::sale_flag_root_)
      .Reference("_saleFlagText", &StoreGoldItem::sale_flag_text_);
  auto prop_item = registry.Register<StorePropItem>("StorePropItem");
  BoardFields(prop_item)
      .Reference("_countTex", &StorePropItem::count_tex_)
      .Reference("_priceTex", &StorePropItem::price_tex_)
      .Reference("_iconImg", &StorePropItem::icon_img_);
  // Adds a second name for the inherited button member, so the pass template can supply its buy
  // button as "_buyBtn" and still have clicks reach ClickButton.
  auto pass_item = registry.Register<StorePassItem>("StorePassItem");
  BoardFields(pass_item)
      .Reference("_priceTex", &StorePassItem::price_tex_)
      .Reference("_buyBtn", &StoreItemInBoard::click_button_);

  // The length of PropItems decides which bundles the layout serves, because ItemCount is that
  // length plus one for the coins.
  registry.Register<StoreBlendItemsLayout>("StoreBlendItemsLayout")
      .Reference("CoinIcon", &StoreBlendItemsLayout::coin_icon_)
      .Reference("CoinText", &StoreBlendItemsLayout::coin_text_)
      .Reference("PropItems", &StoreBlendItemsLayout::prop_items_);
  registry.Register<StorePropCountItem>("StorePropCountItem")
      .Reference("_iconImg", &StorePropCountItem::icon_img_)
      .Reference("_countTex", &StorePropCountItem::count_tex_);
}

}  // namespace escape
