#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/DialogBase.h"

namespace escape {

class CustomButton;
class StarItem;

// The star-rating dialog: a tapped star lights it and every star before it; the rate button opens the
// game's store page when enough stars are chosen; every way out closes the box and reports the stars.
class RateUsBox final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/RateUsBox";
  static constexpr std::string_view kStoreDetailsAddress = "https://play.google.com/store/apps/details";

  // Opens on the tip layer. `end_actions` (may be empty) runs with the chosen stars when the box closes;
  // with `jump_star` -1 the rate button never opens the store. Null, logged, when the template cannot be
  // placed.
  static RateUsBox* Create(std::function<void(int star_count)> end_actions, int jump_star);
  // The store's details page of the application.
  static std::string StorePageAddress(std::string_view application_id);

  int StarCount() const { return star_count_; }

 private:
  friend class RateComponentTypes;

  void Show(std::function<void(int)> end_actions, int jump_star);
  void OnStarClick(int index);
  void OnRateUs();
  void CloseBox();

  std::vector<StarItem*> star_items_;
  CustomButton* close_button_ = nullptr;
  CustomButton* next_time_button_ = nullptr;
  CustomButton* rate_us_button_ = nullptr;
  int star_count_ = 0;
  std::function<void(int)> close_call_back_;
  int jump_star_ = -1;
};

}  // namespace escape
