#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/PointerPressWatchers.h"

namespace platform {
class GameObject;
class GridLayout;
class Image;
class RectTransform;
}  // namespace platform

namespace escape {

class CustomButton;
class SceneMainSideButtonChild;

// One of the home page's two side columns of entrance buttons: collapsed it shows a fixed number of rows
// (one more on long screens); with more active buttons than rows its arrow and background appear and the
// arrow widens it to show the rest. An outside press collapses it again.
class SceneMainSideButtonBox final : public platform::Component, public platform::IPointerPressWatcher {
 public:
  // Refreshes which buttons are shown (after the page refreshed its entrances).
  void Init() { OnShowAction(true); }
  // The arrow's toggle.
  void SwitchExtend();
  // A press landing on `hit` (null: no UI) while no pop-up is open: collapses an extended column unless the
  // press is on the column's own filtered objects or on one of its entrance buttons.
  void OnOutsidePress(const platform::GameObject* hit);
  void OnAnyPointerPress(const platform::GameObject* hit) override { OnOutsidePress(hit); }

  bool IsExtend() const { return is_extend_; }
  int RowCount() const { return row_count_; }

 protected:
  void OnCreate() override;
  void OnEnable() override { platform::PointerPressWatchers::Add(*this); }
  void OnDisable() override { platform::PointerPressWatchers::Remove(*this); }

 private:
  friend class HomeShellComponentTypes;

  void OnShowAction(bool shown);
  bool IsFiltered(const platform::GameObject* hit) const;

  platform::GridLayout* grid_ = nullptr;
  int standard_screen_fix_row_count_ = 6;
  int long_screen_fix_row_count_ = 7;
  float extend_width_ = 285;
  float original_width_ = 150;
  CustomButton* arrow_btn_ = nullptr;
  platform::RectTransform* self_transform_ = nullptr;
  platform::GameObject* buttons_content_ = nullptr;
  platform::Image* bg_ = nullptr;
  bool click_self_blank_to_close_ = true;

  bool is_extend_ = false;
  int row_count_ = 6;
  std::set<std::string> touch_filter_names_;
  double arrow_btn_local_scale_x_ = 1;
  std::map<const platform::GameObject*, SceneMainSideButtonChild*> entrances_;
};

}  // namespace escape
