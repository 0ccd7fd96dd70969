#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <array>

namespace platform {

// The rectangle of a UI object inside its parent's rectangle. The object's Transform stays the one source of
// its position: the anchored position is read from and written to the local position, measured from the
// anchors' reference point (the anchors' box, interpolated by the pivot). Size = anchor span × parent size +
// size delta. Changing this rectangle keeps every child's anchored position, so children that hang on the
// edges follow. A parent without a RectTransform counts as an empty rectangle at its origin.
class RectTransform final : public Component {
 public:
  Vector2 AnchorMin() const { return anchor_min_; }
  Vector2 AnchorMax() const { return anchor_max_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 SizeDelta() const { return size_delta_; }
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetPivot(Vector2 pivot);
  void SetSizeDelta(Vector2 size_delta);

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  // Lower-left and upper-right corners relative to the matching anchor corners.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 offset);
  void SetOffsetMax(Vector2 offset);
  // Anchors (0,0)-(1,1) and zero offsets: the parent's rectangle exactly.
  void StretchOverParent();

  // In local space, relative to the pivot.
  Rect GetRect() const { return RectWithin(ParentRect()); }
  Vector2 Size() const { return GetRect().Size(); }
  // Bottom left, top left, top right, bottom right, in world space.
  std::array<Vector3, 4> WorldCorners() const;
  // Whether a ray along +z through this world point (x, y) crosses the rectangle; UI world space is screen
  // pixels, so this is the hit test for a screen point.
  bool ContainsWorldPoint(Vector2 point) const;

 private:
  Rect ParentRect() const;
  Rect RectWithin(Rect parent_rect) const;
  Vector2 AnchorReference(Rect parent_rect) const;
  // Runs a change of this rectangle while keeping the anchored position of this object and its children.
  template <typename Change>
  void ChangeKeepingPositions(Change&& change);
  void FollowParentChange(Rect old_parent_rect);

  Vector2 anchor_min_{0.5, 0.5};
  Vector2 anchor_max_{0.5, 0.5};
  Vector2 pivot_{0.5, 0.5};
  Vector2 size_delta_{100, 100};
};

}  // namespace platform
