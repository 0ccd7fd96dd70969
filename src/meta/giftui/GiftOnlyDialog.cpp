/*
 * Splits a gift's rewards into up to two big cells and one group cell, and its price text into
 * three labels. ShowItem pulls the coins and the energy time out of the parsed list first, so what
 * remains can go to the group unchanged. ShowPrice reads the held gift, whose Config must be set.
 */
#include "meta/giftui/GiftOnlyDialog.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/ExtendString.h"
#include "framework/ui/UIManager.h"
#include "meta/StoreData.h"
#include "meta/giftui/GroupRewardItem.h"
#include "meta/giftui/RewardCells.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "playerdata/PropType.h"

namespace escape {
namespace {

// Takes the first reward of the prop out of the list.
std::optional<RewardData> TakeFirst(std::vector<RewardData>& rewards, PropType type) {
  const auto found = std::find_if(rewards.begin(), rewards.end(), [type](const RewardData& reward) {
    return reward.Id == static_cast<int>(type);
  });
  // The caller's list stays as it was when the prop is absent.
  if (found == rewards.end()) {
    return std::nullopt;
  }
  // Copied before the erase, which invalidates the iterator.
  const RewardData taken = *found;
  rewards.erase(found);
  return taken;
}

}  // namespace

void GiftOnlyDialog::ShowItem(std::string_view items) {
  if (_rewardParentRoot == nullptr) {
    return;
  }
  std::vector<RewardData> rest = RewardCells::ParseItems(items);
  std::vector<RewardData> big_cells;
  // This order, not the order in the items text, decides the cells: coins first, then energy time.
  // A second row of the same prop stays in the rest and goes to the group.
  for (const PropType type : {PropType::Money, PropType::EnergyTime}) {
    if (std::optional<RewardData> reward = TakeFirst(rest, type)) {
      big_cells.push_back(*reward);
    }
  }
  // The group stands second among the root's cells.
  if (!big_cells.empty()) {
    RewardCells::Place(_cellBigOneItemTemplate, *_rewardParentRoot, big_cells.front());
  }
  // Created between the two big cells because creation order gives the order under the root. It is
  // created even when no rewards are left for it.
  platform::GameObject* group_object = UIManager::Instantiate(_cellGroupItemTemplate, *_rewardParentRoot);
  if (GroupRewardItem* group =
          group_object != nullptr ? group_object->GetComponent<GroupRewardItem>() : nullptr) {
    group_object->SetActive(true);
    group->Init(rest);
  } else {
    platform::Log::Error("GiftOnlyDialog: \"", _cellGroupItemTemplate, "\" gives no group cell");
  }
  // With a single big reward, front and back are the same element, so this check prevents placing
  // it twice.
  if (big_cells.size() > 1) {
    RewardCells::Place(_cellBigOneItemTemplate, *_rewardParentRoot, big_cells.back());
  }
}

void GiftOnlyDialog::ShowPrice() {
  const std::string& price = _giftData.Config->Price();
  if (price.empty()) {
    return;
  }
  if (_priceSymbolText != nullptr) {
    _priceSymbolText->SetText(ExtendString::GetPriceSymbol(price));
  }
  // The digits' span as written, with a decimal comma read as a point.
  const auto [first_digit, last_digit] = ExtendString::FindFirstAndLastDigitIndex(price);
  // In "$4,99" the digits span indexes 1 to 4, so the length is 4 - 1 + 1 = 4 and the text is
  // "4,99". A negative index means there is no digit, and the whole-part label is then emptied.
  std::string number =
      first_digit < 0 ? std::string() : price.substr(first_digit, last_digit - first_digit + 1);
  std::replace(number.begin(), number.end(), ',', '.');
  const std::size_t point = number.find('.');
  if (_priceFirstText != nullptr) {
    // Without a point, find gives npos and substr returns the whole number, so "600" stays "600".
    _priceFirstText->SetText(number.substr(0, point));
  }
  if (point != std::string::npos && _priceOtherText != nullptr) {
    // From "4.99" this shows ".99"; a price without decimals leaves the label's text untouched.
    _priceOtherText->SetText("." + number.substr(point + 1, 2));
  }
}

}  // namespace escape
