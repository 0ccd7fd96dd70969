/*
 * Ties names used in templates to C++ members, so that components built from a template get their
 * references and values filled in. The dialogs first pass through a shared helper for the fields
 * of their base, then add their own. The last calls pass the same registry on to the registrars of
 * the other meta features, which makes this the single entry point for them.
 */
#include "meta/ui/MetaComponentTypes.h"

#include "framework/CustomButton.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "meta/battlepass/BattlePassComponentTypes.h"
#include "meta/carousel/CarouselComponentTypes.h"
#include "meta/pigbank/PigBankComponentTypes.h"
#include "meta/rate/RateComponentTypes.h"
#include "meta/store/StoreComponentTypes.h"
#include "meta/ui/CommonRewardItem.h"
#include "meta/ui/CommonRewardsDialog.h"
#include "meta/ui/RewardBoxShow.h"
#include "meta/ui/RewardTipShow.h"
#include "platform/template/ComponentRegistry.h"

namespace escape {

void MetaComponentTypes::Register(platform::ComponentRegistry& registry) {
  // The members are private; naming them here compiles because each class declares this one a
  // friend.
  registry.Register<CommonRewardItem>("CommonRewardItem")
      .Reference("icon", &CommonRewardItem::icon_)
      .Reference("valueText", &CommonRewardItem::value_text_);
  auto rewards_dialog = registry.Register<CommonRewardsDialog>("CommonRewardsDialog");
  // The strings are keys on the template side and need not match the member names: "adRecriveBtn"
  // fills ad_receive_btn_. A renamed member leaves its key as it is.
  ScreenComponentTypes::DialogFields(rewards_dialog)
      .Reference("allItemTransform", &CommonRewardsDialog::all_item_transform_)
      .Reference("allPosition", &CommonRewardsDialog::all_position_)
      .Reference("receiveBtn", &CommonRewardsDialog::receive_btn_)
      .Reference("adBtn", &CommonRewardsDialog::ad_btn_)
      .Reference("adRecriveBtn", &CommonRewardsDialog::ad_receive_btn_)
      .Value("itemWidth", &CommonRewardsDialog::item_width_)
      .Value("itemMoveTime", &CommonRewardsDialog::item_move_time_);
  auto box = registry.Register<RewardBoxShow>("RewardBoxShow");
  ScreenComponentTypes::DialogFields(box).Reference("showContent", &RewardBoxShow::show_content_);
  auto tip = registry.Register<RewardTipShow>("RewardTipShow");
  ScreenComponentTypes::DialogFields(tip)
      .Reference("button", &RewardTipShow::button_)
      .Reference("showContent", &RewardTipShow::show_content_)
      .Reference("content", &RewardTipShow::content_)
      .Reference("arrowControll", &RewardTipShow::arrow_controll_)
      .Reference("bgTrans", &RewardTipShow::bg_trans_)
      .Reference("arrow", &RewardTipShow::arrow_);
  BattlePassComponentTypes::Register(registry);
  PigBankComponentTypes::Register(registry);
  StoreComponentTypes::Register(registry);
  RateComponentTypes::Register(registry);
  CarouselComponentTypes::Register(registry);
}

}  // namespace escape
