#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RowInfo.h"
#include "platform/ui/ViewsHolder.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class IScrollListAdapter;
class RectTransform;

enum class ScrollAxis { Vertical, Horizontal };

// A list of many items that keeps row objects only for the items in view: rows leaving the view go idle
// and are reused, by the adapter's leave (IsRecyclable), for items coming in. Its own rectangle is the
// viewport (give it a RectMask to clip); the content object below it carries the rows, the first item at
// the top (vertical) or on the left (horizontal), `spacing` apart. The position is how far the content has
// scrolled from the first item, in pixels, from 0 to the overflow. A pointer drag scrolls it while
// dragging is on; smooth scrolls run on scaled game time. The item at the middle of the visible ones is
// the centre item; listeners hear when it changes, in the late update.
class RecyclingScrollList final : public Component,
                                  public IBeginDragHandler,
                                  public IDragHandler,
                                  public IEndDragHandler {
 public:
  using CenterItemChanged = std::function<void(int)>;

  ScrollAxis Axis() const { return axis_; }
  void SetAxis(ScrollAxis axis) { axis_ = axis; }
  double Spacing() const { return spacing_; }
  void SetSpacing(double spacing) { spacing_ = spacing; }
  double DefaultItemSize() const { return default_item_size_; }
  void SetDefaultItemSize(double size) { default_item_size_ = size; }
  bool IsDragEnabled() const { return drag_enabled_; }
  // Off also ends a drag in progress.
  void SetDragEnabled(bool enabled);
  bool IsDragging() const { return dragging_; }

  // The adapter belongs to `owner` and is dropped when it goes.
  void SetAdapter(Component& owner, IScrollListAdapter& adapter);
  RectTransform* Content() const { return content_.Get(); }

  // Forgets the items shown so far: every row goes idle and is rebound, the sizes are asked again, and the
  // position is kept inside the new overflow.
  void ResetItems(int count);
  int ItemCount() const { return static_cast<int>(rows_.size()); }
  const RowInfo& Row(int index) const;

  double Position() const { return position_; }
  // Clamped to [0, MaxPosition()]; stops a smooth scroll.
  void SetPosition(double position);
  double MaxPosition() const;
  double ViewportLength() const;

  // Places the item's point at `item_pivot` (0 its start, 1 its end) on the viewport's point at
  // `viewport_pivot` (0 top or left), as far as the position allows. Out-of-range indices are clamped.
  void ScrollTo(int index, double item_pivot = 0, double viewport_pivot = 0);
  // The same over `duration` seconds (at once when 0 or less); `done` runs when it arrives, not when a
  // drag, a reset or another scroll stops it.
  void SmoothScrollTo(int index, double duration, double item_pivot = 0, double viewport_pivot = 0,
                      std::function<void()> done = {});
  // Moves the centre item by `offset` items, centred in the viewport; past the last comes the first, before
  // the first the last.
  void ScrollToNextPage(int offset, double duration);
  bool IsScrolling() const { return animation_.has_value(); }

  // Holders showing items now, in item order.
  std::vector<ViewsHolder*> VisibleHolders() const;
  // Null when the item is not in view.
  ViewsHolder* GetViewsHolder(int index) const;
  // Holders made so far, shown or idle.
  int HolderCount() const { return static_cast<int>(visible_.size() + idle_.size()); }
  // -1 when nothing is in view.
  int CenterItemIndex() const;
  void AddCenterItemChanged(CenterItemChanged listener) { center_listeners_.push_back(std::move(listener)); }

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  friend class PlatformComponentTypes;

  struct Animation {
    double from = 0;
    double to = 0;
    double duration = 0;
    double elapsed = 0;
    std::function<void()> done;
  };

  IScrollListAdapter* LiveAdapter() const;
  double TargetPosition(int index, double item_pivot, double viewport_pivot) const;
  double ContentLength() const;
  void PlaceContent();
  void Refresh();
  void Bind(int index);
  void Place(GameObject& root, int index) const;
  void Idle(std::unique_ptr<ViewsHolder> holder);
  void ApplyPosition(double position);

  ScrollAxis axis_ = ScrollAxis::Vertical;
  double spacing_ = 0;
  double default_item_size_ = 100;
  bool drag_enabled_ = true;
  bool dragging_ = false;
  double position_ = 0;
  WeakHandle<RectTransform> content_;
  WeakHandle<Component> adapter_owner_;
  IScrollListAdapter* adapter_ = nullptr;
  std::vector<RowInfo> rows_;
  std::vector<std::unique_ptr<ViewsHolder>> visible_;
  std::vector<std::unique_ptr<ViewsHolder>> idle_;
  std::optional<Animation> animation_;
  int center_index_ = -1;
  std::vector<CenterItemChanged> center_listeners_;
};

}  // namespace platform
