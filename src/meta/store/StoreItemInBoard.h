#pragma once

#include "meta/store/StoreListInfo.h"
#include "platform/core/Component.h"

namespace escape {

class CustomButton;

// Base of every row and item of the store page. The template sets the row's height in the list (-1 takes the
// list's default) and may give a button, whose clicks reach ClickButton.
class StoreItemInBoard : public platform::Component {
 public:
  float Height() const { return height_; }
  const StoreListInfo& Info() const { return info_; }

  virtual void Init(const StoreListInfo& info) { info_ = info; }
  virtual void ClickButton(CustomButton& /*button*/) {}

 protected:
  void OnCreate() override;

 private:
  friend class StoreComponentTypes;

  float height_ = -1;
  CustomButton* click_button_ = nullptr;
  StoreListInfo info_;
};

}  // namespace escape
