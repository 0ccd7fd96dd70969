#pragma once

#include "framework/EventListener.h"
#include "platform/core/Component.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace escape {

class StoreScrollView;

// The store page. Its rows are rebuilt when it starts and whenever an offer is taken, the store becomes
// ready or the time-off event arrives. Screens that show the store call Create; a template that holds the
// page calls Init before the page's first frame.
class StorePanel final : public platform::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/StorePanel";

  // The page from its template under `parent`, filling it; null (logged) when the template cannot be made.
  // The in-level coin shop passes false: coin packs first.
  static StorePanel* Create(platform::GameObject& parent, bool is_money_enough);

  void Init(bool is_money_enough) { is_money_enough_ = is_money_enough; }
  bool IsMoneyEnough() const { return is_money_enough_; }
  void RefreshScroll();
  StoreScrollView* ScrollView() const { return scroll_view_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  friend class StoreComponentTypes;

  StoreScrollView* scroll_view_ = nullptr;
  platform::RectTransform* title_bg_ = nullptr;
  bool is_money_enough_ = true;
  EventListener event_listener_;
};

}  // namespace escape
