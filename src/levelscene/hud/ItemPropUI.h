#pragma once

#include "framework/EventListener.h"
#include "framework/IEventSender.h"
#include "platform/core/Component.h"
#include "playerdata/GameBag.h"
#include "playerdata/PropType.h"
#include "puzzle/model/EscapeDataListener_PropAction.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

namespace escape {

class CustomButton;
class IEscapeHudServices;

// One prop button of the HUD: locked until its unlock level, else the bag's count, an empty look at 0, the
// selection mark of a prepared prop, and the taps that prepare, perform or buy the prop.
class ItemPropUI final : public platform::Component,
                         public EscapeDataListener_PropAction,
                         public IEventSender {
 public:
  // Looks and handler for the player's level; registers with the current level's model.
  void Init(int player_level, IEscapeHudServices& services);
  void UpdateState();
  void OnClick();
  bool IsLocked() const { return locked_; }
  PropType GetPropType() const { return _propType; }
  // The unlock level of the button's prop (common_const), 0 when none is listed.
  int UnlockLevel() const;

  void OnPropPrepared(PropType prop) override;
  void OnPropManualCancelPrepare(PropType prop) override;
  void OnPropUsed(PropType prop) override;
  void OnAddProp(PropType prop, int count) override;

  platform::Label* _countText = nullptr;
  platform::Image* _iconImg = nullptr;
  platform::Image* _addImg = nullptr;
  CustomButton* _button = nullptr;
  platform::Label* _unlockLevelTxt = nullptr;
  platform::GameObject* _lockObj = nullptr;
  platform::GameObject* _unlockObj = nullptr;
  platform::GameObject* _unlockBg_normal = nullptr;
  platform::GameObject* _unlockBg_noProp = nullptr;
  platform::GameObject* _selectedObj = nullptr;
  PropType _propType = PropType::Holder;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnBagRedraw(const GameBag::UpdateModifiedPropCountEvent& event);
  void SetSelected(bool selected);
  void Unregister();

  EventListener _eventListener;
  IEscapeHudServices* services_ = nullptr;
  bool locked_ = true;
  bool registered_ = false;
};

}  // namespace escape
