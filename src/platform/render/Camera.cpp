#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kMinimumDepth = 1e-9;

}  // namespace

void Camera::SetFieldOfView(double degrees) {
  if (!(degrees > 0 && degrees < 180)) {
    Log::Warning("Camera: field of view ", degrees, " refused");
    return;
  }
  field_of_view_ = degrees;
}

double Camera::PixelWidth() const {
  return GetEngine().GetDevice().ScreenWidth();
}

double Camera::PixelHeight() const {
  return GetEngine().GetDevice().ScreenHeight();
}

Ray Camera::ScreenPointToRay(Vector2 screen_point) const {
  const double u = screen_point.x / PixelWidth() * 2 - 1;
  const double v = screen_point.y / PixelHeight() * 2 - 1;
  const Transform& transform = GetTransform();
  const Quaternion rotation = transform.Rotation();
  if (projection_ == Projection::Orthographic) {
    const Vector3 local{u * orthographic_size_ * Aspect(), v * orthographic_size_, near_clip_};
    return Ray(transform.Position() + rotation * local, rotation * Vector3::Forward());
  }
  const double tan_half = std::tan(field_of_view_ * std::numbers::pi / 360);
  const Vector3 local_direction{u * tan_half * Aspect(), v * tan_half, 1};
  return Ray(transform.Position() + rotation * (local_direction * near_clip_), rotation * local_direction);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world_point) const {
  const Transform& transform = GetTransform();
  const Vector3 local = transform.Rotation().Inverse() * (world_point - transform.Position());
  double half_height = orthographic_size_;
  double half_width = orthographic_size_ * Aspect();
  if (projection_ == Projection::Perspective) {
    // A point on the camera's own plane has no image; it is pushed just in front.
    const double depth = std::abs(local.z) < kMinimumDepth ? kMinimumDepth : local.z;
    const double tan_half = std::tan(field_of_view_ * std::numbers::pi / 360);
    half_height = depth * tan_half;
    half_width = half_height * Aspect();
  }
  return {(local.x / half_width + 1) / 2 * PixelWidth(), (local.y / half_height + 1) / 2 * PixelHeight(),
          local.z};
}

std::optional<Vector3> Camera::ScreenToWorldOnPlane(Vector2 screen_point, const Plane& plane) const {
  const Ray ray = ScreenPointToRay(screen_point);
  const std::optional<double> distance = plane.Raycast(ray);
  if (!distance) {
    return std::nullopt;
  }
  return ray.GetPoint(*distance);
}

}  // namespace platform
