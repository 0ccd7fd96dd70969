/*
 * Sizes the column once at creation and hooks up its arrow and buttons. After that every change
 * goes through OnShowAction, which recounts the active buttons, marks which are within the visible
 * rows and shows the arrow and background only on overflow. Button enables and disables, the
 * page's refresh and the arrow's toggle all lead there. Outside presses reach the same toggle
 * after the filter.
 */
#include "startup/home/SceneMainSideButtonBox.h"

#include "framework/CustomButton.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "startup/home/SceneMainSideButtonChild.h"

namespace escape {

void SceneMainSideButtonBox::OnCreate() {
  const platform::Device& device = GetEngine().GetDevice();
  // The ratio is height to width: 1080 x 2340 gives 2.17 and counts as long, 1080 x 1920 gives
  // 1.78 and does not. A zero width is tested first to avoid the division.
  const bool is_long =
      device.ScreenWidth() > 0 && static_cast<double>(device.ScreenHeight()) / device.ScreenWidth() >= 2.0;
  row_count_ = is_long ? long_screen_fix_row_count_ : standard_screen_fix_row_count_;
  if (grid_ != nullptr && self_transform_ != nullptr) {
    const platform::Vector2 cell = grid_->CellSize();
    // Rows have one gap fewer than their count: 6 rows of 100 with spacing 10 and padding 5 give
    // 50 + 10 + 600 = 660.
    const platform::Vector2 spacing = grid_->Spacing();
    // The grid keeps one top padding; the bottom mirrors it.
    const double height = spacing.y * (row_count_ - 1) + 2 * grid_->Padding().y + cell.y * row_count_;
    self_transform_->SetSizeDelta({original_width_, height});
  }
  // Presses are filtered by object name, so adding the column's own name makes its blank area
  // count as inside.
  if (!click_self_blank_to_close_) {
    touch_filter_names_.insert(GetGameObject().Name());
  }
  if (arrow_btn_ != nullptr) {
    arrow_btn_->OnClick().AddListener([this](CustomButton&) { SwitchExtend(); });
    touch_filter_names_.insert(arrow_btn_->GetGameObject().Name());
    // The authored scale is kept so that the arrow can be mirrored and restored without losing its
    // size.
    arrow_btn_local_scale_x_ = arrow_btn_->GetTransform().LocalScale().x;
  }
  if (buttons_content_ == nullptr) {
    return;
  }
  for (std::size_t i = 0; i < buttons_content_->ChildCount(); ++i) {
    platform::GameObject* button = buttons_content_->Child(i);
    auto* child = button->GetComponent<SceneMainSideButtonChild>();
    if (child == nullptr) {
      child = button->AddComponent<SceneMainSideButtonChild>();
    }
    if (child == nullptr) {
      platform::Log::Error(button->Name(), " has no script 'SceneMainSideButtonChild' ");
      continue;
    }
    // The callback captures this column, so the buttons must not raise it after the column is
    // destroyed.
    child->SetOnShowAction([this](bool shown) { OnShowAction(shown); });
    entrances_[button] = child;
  }
}

// Recounts from scratch on each call; the argument only goes into the log line.
void SceneMainSideButtonBox::OnShowAction(bool shown) {
  if (buttons_content_ == nullptr) {
    return;
  }
  int show_button_count = 0;
  for (std::size_t i = 0; i < buttons_content_->ChildCount(); ++i) {
    platform::GameObject* button = buttons_content_->Child(i);
    const bool active = button->ActiveSelf();
    if (active) {
      ++show_button_count;
    }
    const auto found = entrances_.find(button);
    if (found != entrances_.end()) {
      // Buttons take rows in child order and inactive ones use none: with 6 rows the seventh
      // active button is visible only while extended. This sets a flag and does not deactivate the
      // button.
      found->second->SetIsVisually(active && (show_button_count <= row_count_ || is_extend_));
    }
  }
  platform::Log::Info(GetGameObject().Name(), " OnShowAction: ", shown,
                      " showButtonCount: ", show_button_count, " grid.constraintCount: ", row_count_);
  const bool overflows = show_button_count > row_count_;
  if (bg_ != nullptr) {
    bg_->SetEnabled(overflows);
  }
  if (arrow_btn_ != nullptr) {
    arrow_btn_->GetGameObject().SetActive(overflows);
  }
}

void SceneMainSideButtonBox::SwitchExtend() {
  is_extend_ = !is_extend_;
  if (self_transform_ != nullptr) {
    const platform::Vector2 size = self_transform_->SizeDelta();
    self_transform_->SetSizeDelta({is_extend_ ? extend_width_ : original_width_, size.y});
  }
  if (arrow_btn_ != nullptr) {
    platform::Transform& arrow = arrow_btn_->GetTransform();
    platform::Vector3 scale = arrow.LocalScale();
    scale.x = is_extend_ ? -arrow_btn_local_scale_x_ : arrow_btn_local_scale_x_;
    arrow.SetLocalScale(scale);
  }
  // Visibility depends on is_extend_, so the flags are recomputed after the toggle.
  OnShowAction(true);
}

void SceneMainSideButtonBox::OnOutsidePress(const platform::GameObject* hit) {
  // While a pop-up is open, presses belong to it and leave the column as it is.
  if (!is_extend_ || UIManager::GetPopCount() != 0) {
    return;
  }
  if (IsFiltered(hit)) {
    platform::Log::Info("filter: ", hit->Name());
    return;
  }
  SwitchExtend();
}

// Walks from the pressed object up through its parents, so a press on an icon inside a button
// still matches. A null hit never enters the loop and returns false, which collapses the column.
bool SceneMainSideButtonBox::IsFiltered(const platform::GameObject* hit) const {
  for (const platform::GameObject* object = hit; object != nullptr; object = object->Parent()) {
    if (touch_filter_names_.contains(object->Name()) ||
        (buttons_content_ != nullptr && object->Parent() == buttons_content_)) {
      return true;
    }
  }
  return false;
}

}  // namespace escape
