/*
 * Binds the piggy bank's dialogs and home entrance to their names and their template field names
 * to member pointers. The two dialogs first go through DialogFields, which adds the fields common
 * to dialogs and returns the chain that their own references extend. The entrance is not a dialog
 * and binds its fields directly.
 */
#include "meta/pigbank/PigBankComponentTypes.h"

#include "framework/CustomButton.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "meta/pigbank/PigBankDialog.h"
#include "meta/pigbank/PigBankEntrance.h"
#include "meta/pigbank/PigBankRewardDialog.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace escape {

void PigBankComponentTypes::Register(platform::ComponentRegistry& registry) {
  auto dialog = registry.Register<PigBankDialog>("PigBankDialog");
  // These strings must match the field names used by the templates. The members are private, which
  // is why PigBankDialog names this class as a friend. They start as null, and the dialog tests
  // them before use, so it copes with a field that is not bound.
  ScreenComponentTypes::DialogFields(dialog)
      .Reference("minGoldText", &PigBankDialog::min_gold_text_)
      .Reference("maxGoldText", &PigBankDialog::max_gold_text_)
      .Reference("descText", &PigBankDialog::desc_text_)
      .Reference("priceText", &PigBankDialog::price_text_)
      .Reference("progress", &PigBankDialog::progress_)
      .Reference("progressImage", &PigBankDialog::progress_image_)
      .Reference("closeButton", &PigBankDialog::close_button_)
      .Reference("buyButton", &PigBankDialog::buy_button_)
      .Reference("minReward", &PigBankDialog::min_reward_)
      .Reference("anim", &PigBankDialog::anim_);
  auto reward = registry.Register<PigBankRewardDialog>("PigBankRewardDialog");
  ScreenComponentTypes::DialogFields(reward).Reference("goldTxt", &PigBankRewardDialog::gold_txt_);
  // The entrance grants the same friend access for its private fields.
  registry.Register<PigBankEntrance>("PigBankEntrance")
      .Reference("goldNumPro", &PigBankEntrance::gold_num_pro_)
      .Reference("goldNum", &PigBankEntrance::gold_num_)
      .Reference("button", &PigBankEntrance::button_)
      .Reference("rewardIcon", &PigBankEntrance::reward_icon_);
}

}  // namespace escape
