#pragma once

#include "platform/math/AffineMap.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of one scene object, relative to its parent (the hierarchy itself lives on
// GameObject). World values are composed through the parent chain on each query. The world scale is the
// product of the local scales, which ignores the shear a rotated non-uniform parent would add.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& Owner() const { return owner_; }
  // Null for a root object.
  Transform* Parent() const;

  Vector3 LocalPosition() const { return local_position_; }
  void SetLocalPosition(Vector3 position) { local_position_ = position; }
  Quaternion LocalRotation() const { return local_rotation_; }
  void SetLocalRotation(Quaternion rotation) { local_rotation_ = rotation.Normalized(); }
  Vector3 LocalEulerAngles() const { return local_rotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { local_rotation_ = Quaternion::Euler(degrees); }
  Vector3 LocalScale() const { return local_scale_; }
  void SetLocalScale(Vector3 scale) { local_scale_ = scale; }

  Vector3 Position() const;
  void SetPosition(Vector3 world_position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world_rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 LossyScale() const;

  // Adds a rotation about the object's own axes or the world's.
  void Rotate(Vector3 euler_degrees, Space space = Space::Self);
  void Translate(Vector3 offset, Space space = Space::Self);

  // Points carry position, rotation and scale; directions only rotation.
  Vector3 TransformPoint(Vector3 local_point) const;
  // TransformPoint as one map, for many points.
  AffineMap LocalToWorld() const;
  Vector3 InverseTransformPoint(Vector3 world_point) const;
  Vector3 TransformDirection(Vector3 local_direction) const { return Rotation() * local_direction; }
  Vector3 InverseTransformDirection(Vector3 world_direction) const {
    return Rotation().Inverse() * world_direction;
  }

  Vector3 Forward() const { return TransformDirection(Vector3::Forward()); }
  Vector3 Up() const { return TransformDirection(Vector3::Up()); }
  Vector3 Right() const { return TransformDirection(Vector3::Right()); }

  void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);
  // Sets the local values that give this world pose under the current parent.
  void SetWorldPose(Vector3 position, Quaternion rotation, Vector3 lossy_scale);

 private:
  GameObject& owner_;
  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_ = Vector3::One();
};

}  // namespace platform
