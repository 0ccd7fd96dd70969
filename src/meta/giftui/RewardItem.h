#pragma once

#include "framework/RewardData.h"
#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

namespace escape {

// One reward cell of the gift dialogs and the season pass: the prop's icon and its amount.
class RewardItem final : public platform::Component {
 public:
  // Coins take the picture for their amount; energy time shows minutes, everything else "x" and the amount.
  void Init(int prop_id, int value);
  void Init(const RewardData& data) { Init(data.Id, data.Count); }
  // The icon scaled by `scale`, the amount by its inverse, so the text keeps its size.
  void SetIconScale(float scale);

  platform::GameObject* Root() const { return _root; }
  platform::Image* Icon() const { return _iconImg; }

 private:
  friend class GiftUIComponentTypes;

  platform::GameObject* _root = nullptr;
  platform::Image* _iconImg = nullptr;
  platform::Label* _valueTex = nullptr;
};

}  // namespace escape
