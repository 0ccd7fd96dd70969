#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/EventListener.h"
#include "meta/StoreData.h"
#include "meta/failbanner/FailBannerData.h"
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace escape {

class FailBannerScroll;
class FailDotControl;
class IAPBuySuccessEvent;

// The fail screen's offer carousel: the revive pack and, while the season pass runs unbought, the pass;
// it pages by itself, by swipe and by the screen's arrows. While it is open, a purchase of one of its own
// banners, bought by the player through that banner's button, revives the player once through the fail
// screen's revive action; any other purchase (another shop's, a late delivery) leaves the level as it is.
class FailBannerControl final : public platform::Component {
 public:
  using ReviveAction = std::function<void(const StoreData&)>;
  using SelectedValueChanged = std::function<void(int, const FailBannerData&)>;

  // Whether the season pass is on sale (running and not bought); until one is set it never is.
  static void SetPassOnSale(std::function<bool()> pass_on_sale) { pass_on_sale_ = std::move(pass_on_sale); }
  // The banners in display order, at most the configured count.
  static std::vector<FailBannerData> GetBanners();

  // True when the banners are open (the player's level has reached them).
  bool Init(ReviveAction revive_action);
  bool IsOpen() const { return is_open_; }
  // The selected index, -1 before the list has placed its pages; `banner` gets its banner when there is one.
  int CurrentIndex(FailBannerData& banner) const;
  int ItemCount() const;
  void ScrollToNext(int offset_index);
  void RefreshItem();
  void AddSelectedValueChanged(SelectedValueChanged listener) {
    selected_value_changed_.push_back(std::move(listener));
  }
  bool IsAutoMove() const { return _isAutoMove; }
  // A banner's buy button was pressed for that entry.
  void OnBannerBuyClicked(const StoreData& entry);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  friend class FailBannerComponentTypes;

  void OnSelectedValueChanged(int index);
  void OnIAPBuySuccess(const IAPBuySuccessEvent& event);
  bool IsOwnBanner(int store_id) const;

  static std::function<bool()> pass_on_sale_;

  platform::GameObject* _root = nullptr;
  FailBannerScroll* _scroll = nullptr;
  FailDotControl* _dotControl = nullptr;
  bool _isAutoMove = false;
  float _waitAutoMoveDuration = 0;
  ReviveAction _reviveAction;
  EventListener _subscriber;
  std::vector<SelectedValueChanged> selected_value_changed_;
  bool is_open_ = false;
  // The store id a banner's button asked for, until its purchase completes; -1 for none.
  int asked_store_id_ = -1;
  bool revived_ = false;
};

}  // namespace escape
