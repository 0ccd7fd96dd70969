#pragma once

#include <memory>

#include "framework/EventListener.h"
#include "platform/core/Component.h"
#include "playerdata/GameBag.h"
#include "playerdata/PropType.h"

namespace platform {
class Label;
}

namespace escape {

// A home counter of one bag item: its count, redrawn when the bag asks for its own type.
class PropInfo : public platform::Component {
 public:
  virtual bool GetAddIconState() const { return is_can_click_; }
  virtual void UpdateCount();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class HomeShellComponentTypes;

  void OnUpdateModified(const GameBag::UpdateModifiedPropCountEvent& event);

  PropType prop_type_ = PropType::Money;
  platform::Label* number_tex_ = nullptr;
  bool is_can_click_ = false;
  std::unique_ptr<EventListener> event_listener_;
};

}  // namespace escape
