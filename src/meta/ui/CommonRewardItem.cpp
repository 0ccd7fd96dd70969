/*
 * Fills one reward cell according to the prop id: coins get a picture picked by amount and
 * rescaled towards a common width, while other props get their own sprite with the scale left
 * alone. The amount text is written separately, so a cell lacking either part still shows the
 * other.
 */
#include "meta/ui/CommonRewardItem.h"

#include "meta/ui/RewardValueText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/GameBag.h"
#include "playerdata/PropType.h"

namespace escape {

void CommonRewardItem::InitData(int prop_id, int value) {
  const auto type = static_cast<PropType>(prop_id);
  if (icon_ != nullptr) {
    platform::GameObject& icon_object = icon_->GetGameObject();
    if (type == PropType::Money) {
      icon_->SetSprite(GameBag::GetMoneySpritePath(value));
      const auto* rect = icon_object.GetComponent<platform::RectTransform>();
      const double width = rect != nullptr ? rect->SizeDelta().x : 0.0;
      double scale = 1.0;
      if (width > 0.0) {
        // A picture 460 wide gets 230 / 460 + 0.2 = 0.7 and is drawn 322 wide; the test above
        // keeps a zero width out of the division.
        scale = kCoinWidth / width + 0.2;
      } else {
        platform::Log::Warning("CommonRewardItem: the coin picture has no width; shown unscaled");
      }
      icon_object.GetTransform().SetLocalScale({scale, scale, 1.0});
      icon_object.GetTransform().SetLocalPosition({0.0, 0.0, 0.0});
    } else {
      icon_->SetSprite(GameBag::GetSpriteByPropID(type));
    }
  }
  if (value_text_ != nullptr) {
    value_text_->SetText(RewardValueText(type, value));
  }
}

}  // namespace escape
