/*
 * Lays out the main gift and its associated gifts as cards and runs the main gift's countdown
 * text. OnCreate wires each buy button to an index before any offer is known; Init then fills
 * _giftsItem, main gift first, and a tap looks up the offer held at its index. Cards left without
 * an offer are hidden.
 */
#include "meta/giftui/GiftCombinationDialog.h"

#include "framework/CustomButton.h"
#include "framework/TimeTool.h"
#include "framework/ui/UIManager.h"
#include "meta/StoreData.h"
#include "meta/gift/GiftManager.h"
#include "meta/giftui/GiftCombinationItem.h"
#include "meta/giftui/GiftOffer.h"
#include "meta/giftui/RewardCells.h"
#include "meta/giftui/RewardItem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace escape {

// Single rows come first. With S single and D double rows, S + D = count and S + 2D = rewards, so
// S = 2 * count - rewards: 3 rows for 4 rewards give two single rows and one double.
std::vector<bool> GiftCombinationDialog::RowLayout(int count, int rewards) {
  std::vector<bool> rows;
  int left = rewards;
  for (int row = 0; row < count; ++row) {
    const bool single = row < 2 * count - rewards;
    const int cells = single ? 1 : 2;
    // Ends early when rewards run out: 3 rows for 2 rewards place two single rows and stop. In the
    // other direction, 2 rows for 5 rewards are both double, and the fifth reward gets no cell.
    if (left < cells) {
      break;
    }
    rows.push_back(single);
    left -= cells;
  }
  return rows;
}

void GiftCombinationDialog::OnCreate() {
  BaseGiftDialog::OnCreate();
  GiftOffer::BindClose(_closeButton, *this, _onCloseCallback);
  for (GiftItem& item : _giftsItem) {
    if (item.BuyButton == nullptr) {
      continue;
    }
    // The index is captured by value and resolved at the tap, since Config is filled only later by
    // Init.
    const int index = item.Index;
    item.BuyButton->OnClick().AddListener([this, index](CustomButton&) {
      if (index < 0 || index >= static_cast<int>(_giftsItem.size()) || _giftsItem[index].Config == nullptr) {
        platform::Log::Error("GiftCombinationDialog: no offer at ", index);
        return;
      }
      // The entry outlives the closing dialog.
      const std::shared_ptr<const StoreData> entry = _giftsItem[index].Config;
      GiftOffer::Take(*entry, {}, GiftOffer::ClosingAsTaken(*this, _onCloseCallback));
    });
  }
}

void GiftCombinationDialog::Init(bool /*is_auto_pop*/, const GiftData& data, CloseCallback on_close) {
  _onCloseCallback = std::move(on_close);
  // The main gift takes position 0 and must not be null, as its record is read just below.
  std::vector<std::shared_ptr<const StoreData>> entries{data.Config};
  GiftManager& gifts = GiftManager::Instance();
  const GameGift* main_gift = data.Config->Gift();
  const std::vector<int> associated =
      main_gift != nullptr ? main_gift->AssociatedGiftIds : std::vector<int>{};
  for (const int gift_id : associated) {
    const GameGift* gift = gifts.GetGiftConfig(gift_id);
    std::shared_ptr<const StoreData> entry = gift != nullptr ? gifts.GetStoreInfo(gift->StoreId) : nullptr;
    if (entry == nullptr) {
      platform::Log::Error("GiftCombinationDialog: the associated gift ", gift_id, " has no offer");
    }
    // A missing offer is pushed as null to hold its place: if the first associated gift has none,
    // item 1 stays empty and the second still goes to item 2.
    entries.push_back(std::move(entry));
  }
  for (std::size_t at = 0; at < _giftsItem.size() && at < entries.size(); ++at) {
    if (entries[at] != nullptr) {
      ShowItem(_giftsItem[at], entries[at]);
    }
  }
  // Runs after the items are filled, because a card's visibility depends on its Config.
  ArrangeOfferCards();
  _duration = 0;
  // Seconds left at opening; OnUpdate measures _duration, the time since then, against it.
  _remainingTime = static_cast<float>(data.StartShowTimeInMainScene + data.ContinueTime -
                                      TimeTool::TotalSeconds(TimeTool::Now()));
  Open();
}

// An item without a buy button has no card, so ArrangeOfferCards leaves it alone.
platform::GameObject* GiftCombinationDialog::OfferCard(const GiftItem& item) {
  return item.BuyButton != nullptr ? item.BuyButton->GetGameObject().Parent() : nullptr;
}

void GiftCombinationDialog::ArrangeOfferCards() {
  std::vector<platform::GameObject*> shown;
  for (const GiftItem& item : _giftsItem) {
    platform::GameObject* card = OfferCard(item);
    if (card == nullptr) {
      continue;
    }
    card->SetActive(item.Config != nullptr);
    if (item.Config != nullptr) {
      shown.push_back(card);
    }
  }
  // A gift sold without associated gifts stands alone in the middle rather than beside an empty card.
  if (shown.size() == 1) {
    if (auto* rect = shown.front()->GetComponent<platform::RectTransform>()) {
      // Only x is centred; the template's height on the screen is kept.
      rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
    }
  }
}

void GiftCombinationDialog::ShowItem(GiftItem& item, std::shared_ptr<const StoreData> entry) {
  item.Config = std::move(entry);
  if (item.PriceTex != nullptr) {
    item.PriceTex->SetText(item.Config->Price());
  }
  // An item with no reward rows or no parent for them still shows its price.
  if (item.Count <= 0 || item.RewardParent == nullptr) {
    return;
  }
  const std::vector<RewardData> rewards = RewardCells::ParseItems(item.Config->Items());
  std::size_t next = 0;
  for (const bool single : RowLayout(item.Count, static_cast<int>(rewards.size()))) {
    platform::GameObject* row_object =
        UIManager::Instantiate(single ? _itemTemplate : _doubleItemTemplate, *item.RewardParent);
    auto* row = row_object != nullptr ? row_object->GetComponent<GiftCombinationItem>() : nullptr;
    if (row == nullptr) {
      platform::Log::Error("GiftCombinationDialog: a reward row template gives no row");
      return;
    }
    row_object->SetActive(true);
    // next runs on across the rows, so rewards fill the cells in their listed order. A null cell
    // is skipped without using up a reward.
    for (RewardItem* cell : row->Items()) {
      if (cell != nullptr && next < rewards.size()) {
        cell->Init(rewards[next++]);
      }
    }
  }
}

void GiftCombinationDialog::OnUpdate() {
  // Past the end the label keeps its last text and the dialog stays open.
  if (_duration > _remainingTime) {
    return;
  }
  _duration += static_cast<float>(GetEngine().GetClock().DeltaTime());
  if (_timeTex != nullptr) {
    _timeTex->SetText(GiftOffer::CountdownText(_remainingTime - _duration));
  }
}

}  // namespace escape
