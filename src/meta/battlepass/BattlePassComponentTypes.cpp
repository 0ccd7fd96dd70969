/*
 * Binds the pass's components to their template data: each registration names a class and pairs
 * string keys with pointers to its members. Dialogs first take the shared fields of
 * ScreenComponentTypes::DialogFields, and the scroll rows take theirs from RowFields, before any
 * of their own are chained on. No component is built here. Members without a key, such as the pass
 * a screen shows, are set in code when the screen is created.
 */
#include "meta/battlepass/BattlePassComponentTypes.h"

#include "framework/CustomButton.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "meta/battlepass/BattlePassBuyPanel.h"
#include "meta/battlepass/BattlePassGuideNode.h"
#include "meta/battlepass/BattlePassHelpTip.h"
#include "meta/battlepass/BattlePassPanel.h"
#include "meta/battlepass/BattlePassRewardCell.h"
#include "meta/battlepass/BattlePassScrollBottomItem.h"
#include "meta/battlepass/BattlePassScrollLevelItem.h"
#include "meta/battlepass/BattlePassScrollView.h"
#include "meta/battlepass/BattlePassTipClose.h"
#include "meta/battlepass/BattlePassTipEnd.h"
#include "meta/battlepass/BattlePassTipPreview.h"
#include "meta/battlepass/BattlePassTipStart.h"
#include "meta/battlepass/HomeBattlePassEntrance.h"
#include "meta/ui/CommonRewardItem.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecyclingScrollList.h"

namespace escape {

// Stands outside the anonymous namespace on purpose of linkage: as escape::BattlePassRowFields it
// is one template that a header can also declare, for example to name it a friend. Inside the
// anonymous namespace it would be a different type, known to this source alone.
template <typename T>
struct BattlePassRowFields {
  // The pointers name members of BattlePassScrollItemBase, so one definition serves the title,
  // level and bottom rows, and a changed key changes for all three together.
  static platform::FieldBuilder<T>& Add(platform::FieldBuilder<T>& builder) {
    return builder.Value("infoType", &BattlePassScrollItemBase::info_type_)
        .Value("height", &BattlePassScrollItemBase::height_);
  }
};

namespace {

// Deduces T from the builder, so callers need not repeat the component type. It hands back the
// same builder, which lets a row chain its own fields after the shared two.
template <typename T>
platform::FieldBuilder<T>& RowFields(platform::FieldBuilder<T>& builder) {
  return BattlePassRowFields<T>::Add(builder);
}

}  // namespace

// This has to be a member of the class: components such as BattlePassBuyPanel and
// BattlePassGuideNode keep their fields private and name BattlePassComponentTypes as a friend, so
// a free function could not form these member pointers. A new component with private fields needs
// the same friend line. The keys are plain strings, apart from the C++ names, so renaming a member
// leaves its key as it was, and the compiler does not check a key's spelling.
void BattlePassComponentTypes::Register(platform::ComponentRegistry& registry) {
  auto panel = registry.Register<BattlePassPanel>("BattlePassPanel");
  // The dialog fields go on first, and the panel's own follow on the builder that the call
  // returns. BattlePassPanel tests its buttons, images and scroll view for null before using them.
  ScreenComponentTypes::DialogFields(panel)
      .Reference("helpButton", &BattlePassPanel::help_button_)
      .Reference("progressHelp2Button", &BattlePassPanel::progress_help2_button_)
      .Reference("hasBuyObject", &BattlePassPanel::has_buy_object_)
      .Reference("buyButton", &BattlePassPanel::buy_button_)
      .Reference("closeButton", &BattlePassPanel::close_button_)
      .Reference("scroll", &BattlePassPanel::scroll_)
      .Reference("progressImage", &BattlePassPanel::progress_image_)
      .Reference("progressAnim", &BattlePassPanel::progress_anim_)
      .Reference("progressTxt", &BattlePassPanel::progress_txt_)
      .Reference("levelTxt", &BattlePassPanel::level_txt_)
      .Reference("timeTxt", &BattlePassPanel::time_txt_)
      .Reference("progressFullObject", &BattlePassPanel::progress_full_object_)
      .Reference("progressGuide", &BattlePassPanel::progress_guide_);
  // Reference binds pointers to other objects or components, here the list; Value binds data held
  // in the member itself.
  registry.Register<BattlePassScrollView>("BattlePassScrollView")
      .Reference("list", &BattlePassScrollView::list_)
      .Value("titleItem", &BattlePassScrollView::title_item_)
      .Value("battlePassItem", &BattlePassScrollView::battle_pass_item_)
      .Value("ButtomItem", &BattlePassScrollView::buttom_item_)
      .Value("titleHeight", &BattlePassScrollView::title_height_)
      .Value("itemHeight", &BattlePassScrollView::item_height_)
      .Value("bottomHeight", &BattlePassScrollView::bottom_height_);
  // The builder needs a name because RowFields takes it by non-const reference, which a temporary
  // cannot bind to. This row adds nothing to the shared two fields, so the returned builder is
  // dropped.
  auto title = registry.Register<BattlePassScrollTitleItem>("BattlePassScrollTitleItem");
  RowFields(title);
  auto level = registry.Register<BattlePassScrollLevelItem>("BattlePassScrollLevelItem");
  RowFields(level)
      .Reference("levelTxt", &BattlePassScrollLevelItem::level_txt_)
      .Reference("level0Star", &BattlePassScrollLevelItem::level0_star_)
      .Reference("level0Star_2", &BattlePassScrollLevelItem::level0_star_2_)
      .Reference("lockBg", &BattlePassScrollLevelItem::lock_bg_)
      .Reference("unLockLevelBg", &BattlePassScrollLevelItem::un_lock_level_bg_)
      .Reference("proFill", &BattlePassScrollLevelItem::pro_fill_)
      .Reference("levelLine", &BattlePassScrollLevelItem::level_line_)
      .Reference("getAllReward", &BattlePassScrollLevelItem::get_all_reward_)
      .Reference("cells", &BattlePassScrollLevelItem::cells_);
  auto bottom = registry.Register<BattlePassScrollBottomItem>("BattlePassScrollBottomItem");
  // Some keys here carry a leading underscore and others do not; the spelling is part of the
  // binding and does not follow from the member's name.
  RowFields(bottom)
      .Reference("_getButton", &BattlePassScrollBottomItem::get_button_)
      .Reference("_tipButton", &BattlePassScrollBottomItem::tip_button_)
      .Reference("_chestIcon", &BattlePassScrollBottomItem::chest_icon_)
      .Reference("_lock", &BattlePassScrollBottomItem::lock_)
      .Reference("lockAnim", &BattlePassScrollBottomItem::lock_anim_)
      .Reference("gotTag", &BattlePassScrollBottomItem::got_tag_);
  // One class serves free and paid cells alike; the isPaidReward value tells them apart.
  registry.Register<BattlePassRewardCell>("BattlePassRewardCell")
      .Reference("gotButton", &BattlePassRewardCell::got_button_)
      .Reference("tipButton", &BattlePassRewardCell::tip_button_)
      .Reference("gotTag", &BattlePassRewardCell::got_tag_)
      .Reference("rewardItem", &BattlePassRewardCell::reward_item_)
      .Reference("rewardChest", &BattlePassRewardCell::reward_chest_)
      .Reference("lockObject", &BattlePassRewardCell::lock_object_)
      .Reference("lockAnim", &BattlePassRewardCell::lock_anim_)
      .Value("isPaidReward", &BattlePassRewardCell::is_paid_reward_);
  // Both stages are bound as plain ints, so the template holds GuidType numbers: guideType 3 with
  // nextGuideType 4 is a node shown at ShowProgress that moves on to ShowBuyBox, and -1 as the
  // next stage leaves the guide where it is. The related button and its call have no key; they
  // come through SetRelated or Configure.
  registry.Register<BattlePassGuideNode>("BattlePassGuideNode")
      .Reference("continueButton", &BattlePassGuideNode::continue_button_)
      .Reference("root", &BattlePassGuideNode::root_)
      .Reference("guideObject", &BattlePassGuideNode::guide_object_)
      .Value("guideType", &BattlePassGuideNode::guide_type_)
      .Value("nextGuideType", &BattlePassGuideNode::next_guide_type_);
  auto preview = registry.Register<BattlePassTipPreview>("BattlePassTipPreview");
  ScreenComponentTypes::DialogFields(preview)
      .Reference("closeButton", &BattlePassTipPreview::close_button_)
      .Reference("levelTxt", &BattlePassTipPreview::level_txt_)
      .Reference("timeTxt", &BattlePassTipPreview::time_txt_);
  auto start = registry.Register<BattlePassTipStart>("BattlePassTipStart");
  ScreenComponentTypes::DialogFields(start)
      .Reference("closeButton", &BattlePassTipStart::close_button_)
      .Reference("startButton", &BattlePassTipStart::start_button_)
      .Reference("timeTxt", &BattlePassTipStart::time_txt_);
  auto end = registry.Register<BattlePassTipEnd>("BattlePassTipEnd");
  ScreenComponentTypes::DialogFields(end)
      .Reference("startButton", &BattlePassTipEnd::start_button_)
      .Reference("_timeText", &BattlePassTipEnd::time_text_);
  auto close = registry.Register<BattlePassTipClose>("BattlePassTipClose");
  ScreenComponentTypes::DialogFields(close)
      .Reference("close1Button", &BattlePassTipClose::close1_button_)
      .Reference("close2Button", &BattlePassTipClose::close2_button_)
      .Reference("okButton", &BattlePassTipClose::ok_button_);
  // Only the close button is bound; whether the tip belongs to the Home pass is set by
  // BattlePassHelpTip::Create.
  auto help = registry.Register<BattlePassHelpTip>("BattlePassHelpTip");
  ScreenComponentTypes::DialogFields(help).Reference("closeButton", &BattlePassHelpTip::close_button_);
  // Not registered as a dialog, so it takes no dialog fields.
  registry.Register<HomeBattlePassEntrance>("HomeBattlePassEntrance")
      .Reference("openButton", &HomeBattlePassEntrance::open_button_)
      .Reference("rewardIcon", &HomeBattlePassEntrance::reward_icon_)
      .Reference("openObject", &HomeBattlePassEntrance::open_object_)
      .Reference("redObject", &HomeBattlePassEntrance::red_object_)
      .Reference("rewardNum", &HomeBattlePassEntrance::reward_num_)
      .Reference("timeTxt", &HomeBattlePassEntrance::time_txt_)
      .Reference("progressImage", &HomeBattlePassEntrance::progress_image_);
  // The rewardItems key fills a whole vector of pointers, and its length caps how many rewards the
  // dialog can show. The price and countdown texts are filled by Show.
  auto buy = registry.Register<BattlePassBuyPanel>("BattlePassBuyPanel");
  ScreenComponentTypes::DialogFields(buy)
      .Reference("closeButton", &BattlePassBuyPanel::close_button_)
      .Reference("buyButton", &BattlePassBuyPanel::buy_button_)
      .Reference("priceText", &BattlePassBuyPanel::price_text_)
      .Reference("rewardItems", &BattlePassBuyPanel::reward_items_)
      .Reference("timeText", &BattlePassBuyPanel::time_text_);
}

}  // namespace escape
