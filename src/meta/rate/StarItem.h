#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace escape {

class CustomButton;

// One star of the rating dialog: a tap on it reports its position (set in the template) to the click
// callback; the lit star shows when it is chosen.
class StarItem final : public platform::Component {
 public:
  int Index() const { return index_; }
  void SetClickCallback(std::function<void(int index)> click_callback) {
    click_callback_ = std::move(click_callback);
  }
  bool IsLit() const;
  void SetLit(bool is_lit);

 protected:
  void OnCreate() override;

 private:
  friend class RateComponentTypes;

  int index_ = 0;
  CustomButton* star_button_ = nullptr;
  platform::GameObject* star_obj_ = nullptr;
  std::function<void(int)> click_callback_;
};

}  // namespace escape
