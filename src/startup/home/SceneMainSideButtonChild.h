#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace escape {

// Put on every entrance button of a side column: whether the button is shown in the column's current state,
// and a call to the column when the button is enabled or disabled.
class SceneMainSideButtonChild final : public platform::Component {
 public:
  bool IsVisually() const { return is_visually_; }
  void SetIsVisually(bool visually) { is_visually_ = visually; }
  void SetOnShowAction(std::function<void(bool)> action) { on_show_action_ = std::move(action); }

 protected:
  void OnEnable() override { Raise(true); }
  void OnDisable() override { Raise(false); }

 private:
  void Raise(bool shown) const {
    if (on_show_action_) {
      on_show_action_(shown);
    }
  }

  bool is_visually_ = false;
  std::function<void(bool)> on_show_action_;
};

}  // namespace escape
