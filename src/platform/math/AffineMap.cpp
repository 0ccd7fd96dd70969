/*
 * Builds and composes maps of the form rows · p + offset. Pose and InversePose take the linear
 * part from RotationRows, and operator* chains two maps into one.
 */
#include "platform/math/AffineMap.h"

namespace platform {
namespace {

// The rotation's matrix: its columns are where it turns the axes.
std::array<Vector3, 3> RotationRows(Quaternion rotation) {
  const Vector3 x = rotation * Vector3::Right();
  const Vector3 y = rotation * Vector3::Up();
  const Vector3 z = rotation * Vector3::Forward();
  return {Vector3{x.x, y.x, z.x}, Vector3{x.y, y.y, z.y}, Vector3{x.z, y.z, z.z}};
}

}  // namespace

AffineMap AffineMap::Pose(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Most poses are unturned: their axes stay as they are.
  AffineMap map{rotation == Quaternion::Identity() ? AffineMap{}.rows : RotationRows(rotation), position};
  // Scaling every row component-wise scales the matrix's columns, so the scale acts on the point
  // before the rotation does.
  for (Vector3& row : map.rows) {
    row = Vector3::Scale(row, scale);
  }
  return map;
}

AffineMap AffineMap::InversePose(Vector3 position, Quaternion rotation) {
  AffineMap map{RotationRows(rotation.Inverse()), {}};
  // The offset is still zero here, so Apply only rotates; the result is minus the rotated-back
  // position.
  map.offset = -map.Apply(position);
  return map;
}

AffineMap AffineMap::operator*(const AffineMap& inner) const {
  AffineMap composed;
  for (std::size_t row = 0; row < 3; ++row) {
    // Each entry is an outer row times an inner column, so the inner columns are gathered first.
    const Vector3 columns[] = {{inner.rows[0].x, inner.rows[1].x, inner.rows[2].x},
                               {inner.rows[0].y, inner.rows[1].y, inner.rows[2].y},
                               {inner.rows[0].z, inner.rows[1].z, inner.rows[2].z}};
    composed.rows[row] = {Vector3::Dot(rows[row], columns[0]), Vector3::Dot(rows[row], columns[1]),
                          Vector3::Dot(rows[row], columns[2])};
  }
  // The inner offset passes through the whole outer map, its offset included.
  composed.offset = Apply(inner.offset);
  return composed;
}

}  // namespace platform
