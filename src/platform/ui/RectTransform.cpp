/*
 * Derives a rectangle from anchors, pivot and size delta within the parent's rectangle. The
 * position is stored only as the Transform's local position; anchored position and offsets are
 * computed from it when asked. A change to the layout fields therefore goes through
 * ChangeKeepingPositions, which restores the anchored position and lets the children follow.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace platform {
namespace {

Vector2 Lerp(Vector2 from, Vector2 to, Vector2 t) {
  return {from.x + (to.x - from.x) * t.x, from.y + (to.y - from.y) * t.y};
}

Vector2 Times(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

}  // namespace

Rect RectTransform::ParentRect() const {
  const GameObject* parent = GetGameObject().Parent();
  const RectTransform* parent_rect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  return parent_rect != nullptr ? parent_rect->GetRect() : Rect{};
}

// The result is relative to the pivot. Anchors (0, 0) and (1, 1) in a 200 by 100 parent, with size
// delta (-20, -10) and pivot (0.5, 0.5), give a size of 180 by 90 starting at (-90, -45).
Rect RectTransform::RectWithin(Rect parent_rect) const {
  const Vector2 size = Times(anchor_max_ - anchor_min_, parent_rect.Size()) + size_delta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point anchored positions are measured from: the pivot picks a place between the anchors.
// With x anchors 0 and 1, pivot 0.25 and a parent from -100 to 100, it is -50.
Vector2 RectTransform::AnchorReference(Rect parent_rect) const {
  return parent_rect.Min() + Times(parent_rect.Size(), Lerp(anchor_min_, anchor_max_, pivot_));
}

Vector2 RectTransform::AnchoredPosition() const {
  const Vector3 local = GetTransform().LocalPosition();
  return Vector2{local.x, local.y} - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector2 local = AnchorReference(ParentRect()) + position;
  Transform& transform = GetTransform();
  transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

template <typename Change>
void RectTransform::ChangeKeepingPositions(Change&& change) {
  // Both values depend on the fields about to change, so they must be read first.
  const Vector2 anchored = AnchoredPosition();
  const Rect old_rect = GetRect();
  change();
  SetAnchoredPosition(anchored);
  for (std::size_t i = 0; i < GetGameObject().ChildCount(); ++i) {
    if (RectTransform* child = GetGameObject().Child(i)->GetComponent<RectTransform>()) {
      child->FollowParentChange(old_rect);
    }
  }
}

// Runs once the parent's rectangle has changed, and moves the local position as far as the anchor
// reference moved, which keeps the anchored position. If a parent with a central pivot widens from
// 100 to 200, a child anchored at its right edge shifts from 50 to 100.
void RectTransform::FollowParentChange(Rect old_parent_rect) {
  const Rect new_parent_rect = ParentRect();
  const Vector2 shift = AnchorReference(new_parent_rect) - AnchorReference(old_parent_rect);
  // Rebuilt from the old parent rectangle, since this rectangle may have changed with it and the
  // children need the earlier one.
  const Rect old_rect = RectWithin(old_parent_rect);
  Transform& transform = GetTransform();
  transform.SetLocalPosition(transform.LocalPosition() + Vector3{shift.x, shift.y, 0});
  for (std::size_t i = 0; i < GetGameObject().ChildCount(); ++i) {
    if (RectTransform* child = GetGameObject().Child(i)->GetComponent<RectTransform>()) {
      child->FollowParentChange(old_rect);
    }
  }
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  ChangeKeepingPositions([&] { anchor_min_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  ChangeKeepingPositions([&] { anchor_max_ = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot) {
  ChangeKeepingPositions([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 size_delta) {
  ChangeKeepingPositions([&] { size_delta_ = size_delta; });
}

Vector2 RectTransform::OffsetMin() const {
  return AnchoredPosition() - Times(size_delta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Times(size_delta_, Vector2{1 - pivot_.x, 1 - pivot_.y});
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  // Read before the size changes, so that the opposite corner stays put. With offsets 10 and 110
  // and pivot 0.5, a new minimum of 30 gives size delta 80 and anchored position 70, and the
  // maximum is still 110.
  const Vector2 max = OffsetMax();
  const Vector2 size_delta = max - offset;
  SetSizeDelta(size_delta);
  SetAnchoredPosition(offset + Times(size_delta, pivot_));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 min = OffsetMin();
  const Vector2 size_delta = offset - min;
  SetSizeDelta(size_delta);
  SetAnchoredPosition(min + Times(size_delta, pivot_));
}

void RectTransform::StretchOverParent() {
  ChangeKeepingPositions([&] {
    anchor_min_ = {0, 0};
    anchor_max_ = {1, 1};
    size_delta_ = {0, 0};
  });
  // Needed after the change, which put the previous anchored position back.
  SetAnchoredPosition({0, 0});
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect rect = GetRect();
  const Transform& transform = GetTransform();
  // The order is lower left, upper left, upper right, lower right in local space.
  return {transform.TransformPoint({rect.x, rect.y, 0}),
          transform.TransformPoint({rect.x, rect.y + rect.height, 0}),
          transform.TransformPoint({rect.x + rect.width, rect.y + rect.height, 0}),
          transform.TransformPoint({rect.x + rect.width, rect.y, 0})};
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
  const Transform& transform = GetTransform();
  // Two points on the line through the screen point along z are taken into local space, where the
  // line is cut with the rectangle's plane, z = 0. This also works for a tilted rectangle.
  const Vector3 origin = transform.InverseTransformPoint({point.x, point.y, 0});
  const Vector3 along = transform.InverseTransformPoint({point.x, point.y, 1}) - origin;
  constexpr double kEdgeOn = 1e-12;
  if (std::abs(along.z) < kEdgeOn) {
    // Seen edge-on, or collapsed by a zero scale: nothing to hit.
    return false;
  }
  // With origin.z 6 and along.z -2 the factor is 3, which brings z to 0.
  const Vector3 on_plane = origin + along * (-origin.z / along.z);
  return GetRect().Contains({on_plane.x, on_plane.y});
}

}  // namespace platform
