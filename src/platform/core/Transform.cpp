/*
 * Converts between local and world space by recursing through the parents, with no cached world
 * values. Only local values are stored, so the world setters solve for the local value that gives
 * the requested result under the current parent. Moving a parent therefore needs no update of its
 * children: they read its new values on their next query.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace platform {
namespace {

// A zero scale cannot be undone; the component is taken as 0 rather than infinity.
double SafeDivide(double value, double divisor) {
  return divisor != 0 ? value / divisor : 0.0;
}

Vector3 SafeDivide(Vector3 value, Vector3 divisor) {
  return {SafeDivide(value.x, divisor.x), SafeDivide(value.y, divisor.y), SafeDivide(value.z, divisor.z)};
}

}  // namespace

Transform* Transform::Parent() const {
  GameObject* parent = owner_.Parent();
  return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->TransformPoint(local_position_) : local_position_;
}

// If a parent's scale is zero on an axis, the local component becomes 0 and the requested position
// may not be reached.
void Transform::SetPosition(Vector3 world_position) {
  const Transform* parent = Parent();
  local_position_ = parent != nullptr ? parent->InverseTransformPoint(world_position) : world_position;
}

Quaternion Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->Rotation() * local_rotation_ : local_rotation_;
}

void Transform::SetRotation(Quaternion world_rotation) {
  const Transform* parent = Parent();
  const Quaternion rotation = world_rotation.Normalized();
  // Rotation() puts the parent on the left, so its inverse goes on the left here. With the parent
  // at 90 degrees about y and a target of 120, the local turn is 30.
  local_rotation_ = parent != nullptr ? (parent->Rotation().Inverse() * rotation).Normalized() : rotation;
}

Vector3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent != nullptr ? Vector3::Scale(parent->LossyScale(), local_scale_) : local_scale_;
}

void Transform::Rotate(Vector3 euler_degrees, Space space) {
  const Quaternion turn = Quaternion::Euler(euler_degrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left.
    local_rotation_ = (local_rotation_ * turn).Normalized();
  } else {
    SetRotation(turn * Rotation());
  }
}

void Transform::Translate(Vector3 offset, Space space) {
  // A Self offset is turned but not scaled, so an offset of length 1 moves one world unit even at
  // scale 2.
  const Vector3 world_offset = space == Space::Self ? TransformDirection(offset) : offset;
  SetPosition(Position() + world_offset);
}

// Scales, turns, then moves, and passes the result up. Unturned, with position 5 and scale 2,
// point 3 becomes 11 in the parent's space.
Vector3 Transform::TransformPoint(Vector3 local_point) const {
  // Most transforms are unturned: skipping their rotation saves a quaternion product per point and level.
  const Vector3 scaled = Vector3::Scale(local_scale_, local_point);
  const Vector3 in_parent =
      local_position_ + (local_rotation_ == Quaternion::Identity() ? scaled : local_rotation_ * scaled);
  const Transform* parent = Parent();
  return parent != nullptr ? parent->TransformPoint(in_parent) : in_parent;
}

AffineMap Transform::LocalToWorld() const {
  const AffineMap local = AffineMap::Pose(local_position_, local_rotation_, local_scale_);
  const Transform* parent = Parent();
  return parent != nullptr ? parent->LocalToWorld() * local : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 world_point) const {
  const Transform* parent = Parent();
  const Vector3 in_parent = parent != nullptr ? parent->InverseTransformPoint(world_point) : world_point;
  // Undoes TransformPoint in reverse order: 11 less position 5 is 6, and divided by scale 2 gives
  // 3.
  return SafeDivide(local_rotation_.Inverse() * (in_parent - local_position_), local_scale_);
}

void Transform::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
  local_position_ = position;
  local_rotation_ = rotation.Normalized();
  local_scale_ = scale;
}

void Transform::SetWorldPose(Vector3 position, Quaternion rotation, Vector3 lossy_scale) {
  const Transform* parent = Parent();
  // A world scale of 6 under a parent scale of 2 gives 3. The three steps depend on the parent's
  // values, not on each other.
  local_scale_ = parent != nullptr ? SafeDivide(lossy_scale, parent->LossyScale()) : lossy_scale;
  SetRotation(rotation);
  SetPosition(position);
}

}  // namespace platform
