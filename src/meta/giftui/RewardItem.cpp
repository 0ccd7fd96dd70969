/*
 * Shows one reward as an icon and an amount text, leaving out whichever of the two widgets is not
 * bound.
 */
#include "meta/giftui/RewardItem.h"

#include "meta/ui/RewardValueText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "playerdata/GameBag.h"

namespace escape {

void RewardItem::Init(int prop_id, int value) {
  const auto type = static_cast<PropType>(prop_id);
  if (_iconImg != nullptr) {
    // Only money picks its sprite by the amount; other props have one sprite per id.
    _iconImg->SetSprite(type == PropType::Money ? GameBag::GetMoneySpritePath(value)
                                                : GameBag::GetSpriteByPropID(type));
  }
  if (_valueTex != nullptr) {
    _valueTex->SetText(RewardValueText(type, value));
  }
}

void RewardItem::SetIconScale(float scale) {
  if (_iconImg != nullptr) {
    _iconImg->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1.0});
  }
  // Zero has no inverse, so the text keeps its scale then; an icon scale of 2 gives the text 0.5.
  if (_valueTex != nullptr && scale != 0.0f) {
    const double inverse = 1.0 / scale;
    _valueTex->GetGameObject().GetTransform().SetLocalScale({inverse, inverse, 1.0});
  }
}

}  // namespace escape
