/*
 * Fills a bundle from its entry: the base Init stores the entry, then the name, price, icon,
 * reward layout and sale badge are read from it. OnCreate has to run before Init, since it keeps
 * the template's picture that ShowGiftIcon falls back to.
 */
#include "meta/store/StoreBlendItem.h"

#include "framework/RewardDataExtend.h"
#include "meta/store/StoreBlendItemsLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/template/ResourcePath.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "playerdata/AppStoreReviewMode.h"

namespace escape {

void StoreBlendItem::OnCreate() {
  StoreOfferItem::OnCreate();
  if (gift_icon_ != nullptr) {
    template_icon_ = gift_icon_->Sprite();
  }
}

void StoreBlendItem::Init(std::shared_ptr<const StoreData> config) {
  StoreOfferItem::Init(std::move(config));
  if (Config() == nullptr) {
    return;
  }
  if (name_tex_ != nullptr) {
    const std::string name = Config()->Name();
    name_tex_->SetText(name);
    // An empty name hides the whole label object; a later entry with a name shows it again.
    name_tex_->GetGameObject().SetActive(!name.empty());
  }
  if (price_tex_ != nullptr) {
    price_tex_->SetText(Config()->Price());
  }
  ShowGiftIcon();
  ShowLayout();
  ShowSaleFlag(sale_flag_root_, sale_text_);
}

void StoreBlendItem::ShowGiftIcon() {
  if (gift_icon_ == nullptr) {
    return;
  }
  const GameDirectPurchase* row = Config()->DirectPurchase();
  if (row != nullptr && !row->IconRes.empty()) {
    // The path comes from configuration: it must name a resource inside the content.
    if (platform::ResourcePath::IsSafe(row->IconRes)) {
      gift_icon_->SetSprite(row->IconRes);
      gift_icon_->GetGameObject().SetActive(true);
      return;
    }
    platform::Log::Error("加载商店icon失败(", Config()->ProductId(), "): ", row->IconRes);
  }
  // Reached without a usable configured icon. The template picture is put back first, as an
  // earlier Init may have replaced it.
  gift_icon_->SetSprite(template_icon_);
  gift_icon_->GetGameObject().SetActive(AppStoreReviewMode::IsOn());
}

void StoreBlendItem::ShowLayout() {
  const std::vector<RewardData> rewards = RewardDataExtend::ParseList(Config()->Items(), "|", ":");
  const int count = static_cast<int>(rewards.size());
  // Cleared first so that a refill whose reward count fits no layout doesn't keep the previous
  // one. If several layouts fit, all of them are activated but the last is the one filled.
  cur_item_layout_ = nullptr;
  for (StoreBlendItemsLayout* layout : diffirent_layouts_) {
    if (layout == nullptr) {
      continue;
    }
    // The coins count as one reward: a layout with three prop slots fits four parsed rewards.
    const bool fits = layout->ItemCount() == count;
    layout->GetGameObject().SetActive(fits);
    if (fits) {
      cur_item_layout_ = layout;
    }
  }
  if (cur_item_layout_ == nullptr) {
    platform::Log::Error("Reward数=", count, " 的 layout 未配置!!");
    return;
  }
  cur_item_layout_->SetupUI(rewards);
}

}  // namespace escape
