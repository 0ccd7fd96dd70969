/*
 * Shows a long list with row objects only for the items on screen. ResetItems turns the adapter's
 * sizes into rows_, a table of starts and lengths. Drags, jumps, smooth scrolls and resets all end
 * in ApplyPosition, the one place that sets position_: it clamps, moves the content, then lets
 * Refresh shift holders between visible_ and idle_ and bind what is missing. The adapter has to be
 * set before ResetItems, since both sizing and binding go through it.
 */
#include "platform/ui/RecyclingScrollList.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"
#include "platform/tween/Ease.h"
#include "platform/ui/IScrollListAdapter.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ViewsHolder.h"

#include <algorithm>

namespace platform {

void RecyclingScrollList::OnCreate() {
  if (!content_) {
    GameObject& content = GetEngine().CreateObject("Content", &GetGameObject());
    content_ = WeakHandle<RectTransform>(content.AddComponent<RectTransform>());
  }
  PlaceContent();
}

// Clearing dragging_ means that turning dragging back on in mid-gesture does not resume it: OnDrag
// waits for the next OnBeginDrag.
void RecyclingScrollList::SetDragEnabled(bool enabled) {
  drag_enabled_ = enabled;
  if (!enabled) {
    dragging_ = false;
  }
}

void RecyclingScrollList::SetAdapter(Component& owner, IScrollListAdapter& adapter) {
  adapter_owner_ = owner.Handle();
  adapter_ = &adapter;
}

// adapter_ is a raw pointer that would dangle once its owner is destroyed, so callers fetch it
// here and get null instead.
IScrollListAdapter* RecyclingScrollList::LiveAdapter() const {
  return adapter_owner_.IsAlive() ? adapter_ : nullptr;
}

void RecyclingScrollList::ResetItems(int count) {
  // Dropped without running its done callback; its target was worked out from the old rows.
  animation_.reset();
  for (auto& holder : visible_) {
    Idle(std::move(holder));
  }
  visible_.clear();
  rows_.clear();
  IScrollListAdapter* adapter = LiveAdapter();
  double start = 0;
  for (int i = 0; i < std::max(count, 0); ++i) {
    double size = 0;
    if (adapter != nullptr) {
      GuardedCall([&] { size = adapter->ItemSize(i); }, [&] { return Describe() + " item size"; });
    }
    // Also covers a missing adapter, where size stays 0. With sizes 100 and 50 and a spacing of 10
    // the rows start at 0 and 110, and the content ends at 160: no spacing follows the last row.
    if (size <= 0) {
      size = default_item_size_;
    }
    rows_.push_back({start, size});
    start += size + spacing_;
  }
  ApplyPosition(position_);
}

const RowInfo& RecyclingScrollList::Row(int index) const {
  return rows_.at(static_cast<std::size_t>(index));
}

double RecyclingScrollList::ContentLength() const {
  return rows_.empty() ? 0 : rows_.back().End();
}

double RecyclingScrollList::ViewportLength() const {
  const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
  if (rect == nullptr) {
    return 0;
  }
  return axis_ == ScrollAxis::Vertical ? rect->Size().y : rect->Size().x;
}

double RecyclingScrollList::MaxPosition() const {
  return std::max(0.0, ContentLength() - ViewportLength());
}

void RecyclingScrollList::SetPosition(double position) {
  animation_.reset();
  ApplyPosition(position);
}

// Leaves animation_ alone, unlike SetPosition, because OnUpdate calls it on each step of a running
// scroll.
void RecyclingScrollList::ApplyPosition(double position) {
  position_ = std::clamp(position, 0.0, MaxPosition());
  PlaceContent();
  Refresh();
}

// The result is not clamped; callers see to that. For a row at 110, 50 long, both pivots 0.5 and a
// viewport of 100 it is 110 + 25 - 50 = 85, which a content length of 160 then limits to 60.
double RecyclingScrollList::TargetPosition(int index, double item_pivot, double viewport_pivot) const {
  if (rows_.empty()) {
    return 0;
  }
  const RowInfo& row = rows_[static_cast<std::size_t>(std::clamp(index, 0, ItemCount() - 1))];
  return row.start + item_pivot * row.size - viewport_pivot * ViewportLength();
}

void RecyclingScrollList::ScrollTo(int index, double item_pivot, double viewport_pivot) {
  SetPosition(TargetPosition(index, item_pivot, viewport_pivot));
}

void RecyclingScrollList::SmoothScrollTo(int index, double duration, double item_pivot, double viewport_pivot,
                                         std::function<void()> done) {
  // Clamped before the animation starts, so that the easing runs to a reachable position instead
  // of sticking at the limit part of the way.
  const double target = std::clamp(TargetPosition(index, item_pivot, viewport_pivot), 0.0, MaxPosition());
  if (duration <= 0) {
    SetPosition(target);
    if (done) {
      GuardedCall(done, [&] { return Describe() + " scroll end"; });
    }
    return;
  }
  animation_ = Animation{position_, target, duration, 0, std::move(done)};
}

void RecyclingScrollList::ScrollToNextPage(int offset, double duration) {
  if (rows_.empty()) {
    return;
  }
  const int from = std::max(CenterItemIndex(), 0);
  int target = from + offset;
  // The overshoot is not carried over: with 5 items, 3 + 4 = 7 goes to item 0, not to item 2.
  if (target > ItemCount() - 1) {
    target = 0;
  } else if (target < 0) {
    target = ItemCount() - 1;
  }
  SmoothScrollTo(target, duration, 0.5, 0.5);
}

void RecyclingScrollList::OnUpdate() {
  if (!animation_) {
    return;
  }
  animation_->elapsed += GetEngine().GetClock().DeltaTime();
  const double fraction = std::min(1.0, animation_->elapsed / animation_->duration);
  const double eased = Ease(EaseType::OutQuad).Evaluate(static_cast<float>(fraction));
  ApplyPosition(animation_->from + (animation_->to - animation_->from) * eased);
  if (fraction >= 1) {
    // Taken out, and the animation cleared, before the call, so that done may start another scroll
    // without having it wiped out afterwards.
    std::function<void()> done = std::move(animation_->done);
    animation_.reset();
    if (done) {
      GuardedCall(done, [&] { return Describe() + " scroll end"; });
    }
  }
}

void RecyclingScrollList::OnLateUpdate() {
  const int center = CenterItemIndex();
  if (center == center_index_) {
    return;
  }
  // Stored even when it is -1, so an item that returns to the centre after an empty view is
  // reported again.
  center_index_ = center;
  if (center < 0) {
    return;
  }
  // A copy, because a listener may add another one and make the vector reallocate during the loop.
  const std::vector<CenterItemChanged> listeners = center_listeners_;
  for (const CenterItemChanged& listener : listeners) {
    GuardedCall([&] { listener(center); }, [&] { return Describe() + " centre listener"; });
  }
}

void RecyclingScrollList::OnBeginDrag(PointerEventData&) {
  if (!drag_enabled_) {
    return;
  }
  animation_.reset();
  dragging_ = true;
}

void RecyclingScrollList::OnDrag(PointerEventData& event) {
  if (!dragging_ || !drag_enabled_) {
    return;
  }
  // The content follows the finger: up shows later rows of a vertical list, left those of a horizontal one.
  ApplyPosition(position_ + (axis_ == ScrollAxis::Vertical ? event.delta.y : -event.delta.x));
}

void RecyclingScrollList::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

void RecyclingScrollList::PlaceContent() {
  RectTransform* content = content_.Get();
  if (content == nullptr) {
    return;
  }
  // The content hangs from the viewport's top edge. The anchors span the full width but no height,
  // so the width follows the viewport and the size delta alone is the height. Raising it by
  // position_ brings later rows into view.
  if (axis_ == ScrollAxis::Vertical) {
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5, 1});
    content->SetSizeDelta({0, ContentLength()});
    content->SetAnchoredPosition({0, position_});
  } else {
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 0.5});
    content->SetSizeDelta({ContentLength(), 0});
    content->SetAnchoredPosition({-position_, 0});
  }
}

void RecyclingScrollList::Refresh() {
  // Holders whose object has been destroyed go first, so that the steps below neither reuse them
  // nor take their item for shown.
  std::erase_if(visible_,
                [](const std::unique_ptr<ViewsHolder>& holder) { return holder->Root() == nullptr; });
  std::erase_if(idle_, [](const std::unique_ptr<ViewsHolder>& holder) { return holder->Root() == nullptr; });
  const double view_end = position_ + ViewportLength();
  const auto in_view = [&](int index) {
    if (index < 0 || index >= ItemCount()) {
      return false;
    }
    const RowInfo& row = rows_[static_cast<std::size_t>(index)];
    return row.start < view_end && row.End() > position_;
  };
  // Leaving rows go idle before new ones are bound, so they can be reused in this same pass.
  for (auto holder = visible_.begin(); holder != visible_.end();) {
    if (in_view((*holder)->item_index_)) {
      ++holder;
      continue;
    }
    Idle(std::move(*holder));
    holder = visible_.erase(holder);
  }
  // Binary search for the first row that ends after position_, which needs the row ends in
  // ascending order. For rows 0-100 and 110-160 at position 100 it finds the second, as the first
  // ends exactly there.
  const auto first =
      std::upper_bound(rows_.begin(), rows_.end(), position_,
                       [](double position, const RowInfo& row) { return position < row.End(); });
  for (auto row = first; row != rows_.end() && row->start < view_end; ++row) {
    const int index = static_cast<int>(row - rows_.begin());
    if (GetViewsHolder(index) == nullptr) {
      Bind(index);
    }
  }
  // Bind appends, so scrolling back can leave 3, 4, 5, 2; CenterItemIndex and VisibleHolders rely
  // on item order.
  std::sort(visible_.begin(), visible_.end(),
            [](const auto& a, const auto& b) { return a->item_index_ < b->item_index_; });
}

void RecyclingScrollList::Bind(int index) {
  IScrollListAdapter* adapter = LiveAdapter();
  RectTransform* content = content_.Get();
  if (adapter == nullptr || content == nullptr) {
    return;
  }
  const double size = rows_[static_cast<std::size_t>(index)].size;
  std::unique_ptr<ViewsHolder> holder;
  for (auto idle = idle_.begin(); idle != idle_.end(); ++idle) {
    bool recyclable = false;
    GuardedCall([&] { recyclable = adapter->IsRecyclable(**idle, index, size); },
                [&] { return Describe() + " recycle check"; });
    if (recyclable) {
      holder = std::move(*idle);
      idle_.erase(idle);
      break;
    }
  }
  if (!holder) {
    GuardedCall([&] { holder = adapter->CreateViewsHolder(index, content->GetGameObject()); },
                [&] { return Describe() + " row creation"; });
  }
  GameObject* root = holder ? holder->Root() : nullptr;
  // The item stays without a holder, so the next Refresh tries again while it is in view.
  if (root == nullptr) {
    Log::Error(Describe(), ": no row for item ", index);
    return;
  }
  holder->item_index_ = index;
  if (root->Parent() != &content->GetGameObject()) {
    root->SetParent(&content->GetGameObject(), false);
  }
  Place(*root, index);
  root->SetActive(true);
  // The reference survives the move, which changes only the owner of the holder. It joins visible_
  // before the update, so GetViewsHolder already finds it from inside the adapter.
  ViewsHolder& bound = *holder;
  visible_.push_back(std::move(holder));
  GuardedCall([&] { adapter->UpdateViewsHolder(bound); }, [&] { return Describe() + " row update"; });
}

// Rows are placed against the content, not the viewport, so scrolling need not touch them. A
// vertical row at 110, 50 long, covers 110 to 160 below the content's top edge.
void RecyclingScrollList::Place(GameObject& root, int index) const {
  RectTransform* rect = root.GetComponent<RectTransform>();
  if (rect == nullptr) {
    rect = root.AddComponent<RectTransform>();
  }
  const RowInfo& row = rows_[static_cast<std::size_t>(index)];
  if (axis_ == ScrollAxis::Vertical) {
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5, 1});
    rect->SetSizeDelta({0, row.size});
    rect->SetAnchoredPosition({0, -row.start});
  } else {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 0.5});
    rect->SetSizeDelta({row.size, 0});
    rect->SetAnchoredPosition({row.start, 0});
  }
}

// Takes ownership: a holder whose object is gone is not kept and dies on return.
void RecyclingScrollList::Idle(std::unique_ptr<ViewsHolder> holder) {
  if (!holder) {
    return;
  }
  holder->item_index_ = -1;
  if (GameObject* root = holder->Root()) {
    root->SetActive(false);
    idle_.push_back(std::move(holder));
  }
}

std::vector<ViewsHolder*> RecyclingScrollList::VisibleHolders() const {
  std::vector<ViewsHolder*> holders;
  for (const auto& holder : visible_) {
    if (holder->Root() != nullptr) {
      holders.push_back(holder.get());
    }
  }
  return holders;
}

ViewsHolder* RecyclingScrollList::GetViewsHolder(int index) const {
  for (const auto& holder : visible_) {
    if (holder->item_index_ == index && holder->Root() != nullptr) {
      return holder.get();
    }
  }
  return nullptr;
}

// The middle by count, not by distance: of four visible holders it is the third, even if the
// second lies nearer the viewport's centre.
int RecyclingScrollList::CenterItemIndex() const {
  const std::vector<ViewsHolder*> holders = VisibleHolders();
  return holders.empty() ? -1 : holders[holders.size() / 2]->ItemIndex();
}

}  // namespace platform
