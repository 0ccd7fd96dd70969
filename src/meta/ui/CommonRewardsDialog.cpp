/*
 * Shows a list of rewards in the cells its template already holds: it gathers the cells, tweens
 * them to places computed from the number of rewards, then fills the used ones and hides the spare
 * ones. The order matters, because the fly-in reads both the gathered cells and the stored
 * rewards. A tap on a receive button only closes the dialog; the caller's callback waits in a
 * member and runs on destruction, not in the tap handler.
 */
#include "meta/ui/CommonRewardsDialog.h"

#include "framework/AudioManager.h"
#include "framework/CustomButton.h"
#include "framework/ui/UIManager.h"
#include "meta/ui/CommonRewardItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace escape {

namespace {

void SetVisible(CustomButton* button, bool visible) {
  if (button != nullptr) {
    button->GetGameObject().SetActive(visible);
  }
}

// Cells at -k..+k steps of the unit, for a row of n cells spaced two steps apart.
std::vector<CommonRewardsDialog::CellPlacement> Row(int row, int count, double step) {
  std::vector<CommonRewardsDialog::CellPlacement> cells;
  for (int i = 0; i < count; ++i) {
    // The offsets are symmetric about 0: a count of 3 gives -2, 0 and 2 steps, a count of 4 gives
    // -3, -1, 1 and 3.
    cells.push_back({row, (2 * i - (count - 1)) * step});
  }
  return cells;
}

}  // namespace

// Row 0 is used alone, rows 1 and 2 as a pair with the top cells first, so that cell i belongs to
// reward i. For 5 rewards and w = 230 the step is 82.8: three cells at -165.6, 0 and 165.6, then
// two at -82.8 and 82.8, centred under the gaps.
CommonRewardsDialog::Layout CommonRewardsDialog::LayoutFor(std::size_t count, double w) {
  const auto two_rows = [](std::vector<CellPlacement> top, const std::vector<CellPlacement>& bottom) {
    top.insert(top.end(), bottom.begin(), bottom.end());
    return top;
  };
  switch (count) {
    case 1:
      return {Row(0, 1, 0), 1.0};
    case 2:
      return {Row(0, 2, 0.8 * w), 0.8};
    case 3:
      return {Row(0, 3, w * 0.6), 0.6};
    case 4:
      return {Row(0, 4, w * 0.5 * 0.6), 0.5};
    case 5:
      return {two_rows(Row(1, 3, w * 0.6 * 0.6), Row(2, 2, w * 0.6 * 0.6)), 0.6};
    case 6:
      return {two_rows(Row(1, 3, w * 0.6), Row(2, 3, w * 0.6)), 0.6};
    case 7:
      return {two_rows(Row(1, 4, w * 0.6), Row(2, 3, w * 0.6)), 0.6};
    case 8:
      return {two_rows(Row(1, 4, w * 0.6), Row(2, 4, w * 0.6)), 0.6};
    default:
      return {};
  }
}

CommonRewardsDialog* CommonRewardsDialog::Create(int layer) {
  auto* dialog = UIManager::AddNode<CommonRewardsDialog>(kTemplatePath, layer);
  if (dialog != nullptr) {
    dialog->Open();
  }
  return dialog;
}

void CommonRewardsDialog::OnCreate() {
  DialogBase::OnCreate();
  for (CustomButton* button : {receive_btn_, ad_receive_btn_}) {
    if (button != nullptr) {
      button->OnClick().AddListener([this](CustomButton&) { Receive(); });
    }
  }
}

void CommonRewardsDialog::ShowRewardsDialog(const std::vector<RewardData>& rewards, RewardSource source,
                                            std::function<void(bool)> close_callback) {
  // An empty callback leaves one stored by an earlier call in place.
  if (close_callback) {
    close_callback_ = std::move(close_callback);
  }
  CollectItems();
  reward_info_list_ = rewards;
  reward_source_ = source;
  SetVisible(receive_btn_, false);
  SetVisible(ad_btn_, false);
  SetVisible(ad_receive_btn_, false);
  if (AudioManager::HasInstance()) {
    AudioManager::Instance().PlaySound(kShowSound);
  }
  FlyIn();
  SetVisible(receive_btn_, true);
  if (reward_info_list_.size() > all_items_.size()) {
    platform::Log::Error("CommonRewardsDialog: ", reward_info_list_.size(), " rewards for ",
                         all_items_.size(), " cells; the rest are not shown");
  }
  // The template holds more cells than most rewards need: the spare ones stay out of sight.
  for (std::size_t i = 0; i < all_items_.size(); ++i) {
    if (all_items_[i] == nullptr) {
      continue;
    }
    const bool used = i < reward_info_list_.size();
    all_items_[i]->GetGameObject().SetActive(used);
    if (used) {
      all_items_[i]->InitData(reward_info_list_[i].Id, reward_info_list_[i].Count);
    }
  }
}

void CommonRewardsDialog::CollectItems() {
  // Starting from empty keeps a second showing from listing the same cells twice.
  all_items_.clear();
  if (all_item_transform_ == nullptr) {
    return;
  }
  const platform::GameObject& parent = all_item_transform_->Owner();
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
    // A child without the component is stored as null, which keeps index i equal to child i; code
    // that walks the list has to test for it.
    all_items_.push_back(parent.Child(i)->GetComponent<CommonRewardItem>());
  }
}

void CommonRewardsDialog::FlyIn() {
  const Layout layout = LayoutFor(reward_info_list_.size(), item_width_);
  platform::TweenManager* tweens = platform::TweenManager::Current();
  // Without a layout, as for 9 rewards, the cells stay where they are, but ShowRewardsDialog still
  // fills and shows them.
  if (layout.cells.empty() || all_position_ == nullptr || tweens == nullptr) {
    return;
  }
  const platform::GameObject& anchors = all_position_->Owner();
  for (std::size_t i = 0; i < layout.cells.size() && i < all_items_.size(); ++i) {
    // The row number is a child index under all_position_, so the order of the anchors in the
    // template decides where each row lies.
    const platform::GameObject* anchor = anchors.Child(static_cast<std::size_t>(layout.cells[i].row));
    if (anchor == nullptr || all_items_[i] == nullptr) {
      continue;
    }
    const platform::Vector3 at = anchor->GetTransform().LocalPosition();
    platform::TransformTweens cell(*tweens, all_items_[i]->GetGameObject().GetTransform());
    cell.Move({at.x + layout.cells[i].x_offset, at.y, 0.0}, item_move_time_, platform::Space::Self);
    cell.Scale(layout.scale, item_move_time_);
  }
}

void CommonRewardsDialog::Receive() {
  // The buttons are switched off first so that no further tap is taken while the dialog closes.
  for (CustomButton* button : {receive_btn_, ad_btn_, ad_receive_btn_}) {
    if (button != nullptr) {
      button->SetInteractable(false);
    }
  }
  Close();
}

// The callback is taken out of its member before it is called, so nothing it sets off can run it a
// second time.
void CommonRewardsDialog::OnDestroy() {
  DialogBase::OnDestroy();
  // The cells' tweens end with the cells, which go with the dialog.
  if (std::function<void(bool)> callback = std::exchange(close_callback_, nullptr)) {
    callback(false);
  }
}

}  // namespace escape
