#pragma once

#include <memory>
#include <vector>

#include "meta/StoreData.h"
#include "meta/store/StoreItemInBoard.h"
#include "platform/core/GameObject.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace escape {

// An item of a row that shows one entry; its button takes the entry's offer.
class StoreOfferItem : public StoreItemInBoard {
 public:
  using StoreItemInBoard::Init;

  // Null before the first Init.
  const StoreData* Config() const { return config_.get(); }

  virtual void Init(std::shared_ptr<const StoreData> config) { config_ = std::move(config); }
  void ClickButton(CustomButton& button) override;

  // Slot i is shown and given entry i while there are entries; the other slots are hidden.
  template <typename Item>
  static void InitSlots(const std::vector<Item*>& slots,
                        const std::vector<std::shared_ptr<const StoreData>>& configs) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i] == nullptr) {
        continue;
      }
      slots[i]->GetGameObject().SetActive(i < configs.size());
      if (i < configs.size()) {
        slots[i]->Init(configs[i]);
      }
    }
  }

 protected:
  // The ad-removal offers also report that the no-ads offer was opened from the store.
  virtual bool IsNoAdsOffer() const { return false; }
  // The badge shows the language text of the direct purchase's sale key, hidden when it has none.
  void ShowSaleFlag(platform::GameObject* root, platform::Label* text) const;
  // The entry's picture (an unsafe path is logged and leaves the template's), its first reward's count as
  // "x{0}" ("x{0}m" for unlimited energy) and its price; any of the three may be absent.
  void ShowIconCountAndPrice(platform::Image* icon, platform::Label* count, platform::Label* price) const;

 private:
  std::shared_ptr<const StoreData> config_;
};

}  // namespace escape
