/*
 * Converts between screen pixels and world space for perspective and orthographic cameras. World
 * points are first moved into the camera's own space, then ViewProjector scales them to pixels;
 * ScreenPointToRay goes the other way. Settings and screen size are read on each call, whereas a
 * ViewProjector keeps the values it was built with and must be made anew after a change.
 */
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

ViewProjector::ViewProjector(Projection projection, double field_of_view, double orthographic_size,
                             double pixel_width, double pixel_height)
    : projection_(projection),
      tan_half_(std::tan(field_of_view * std::numbers::pi / 360)),
      orthographic_size_(orthographic_size),
      pixel_width_(pixel_width),
      pixel_height_(pixel_height) {}

Vector3 ViewProjector::ToScreen(Vector3 view_point) const {
  const double aspect = pixel_width_ / pixel_height_;
  double half_height = orthographic_size_;
  double half_width = orthographic_size_ * aspect;
  // The visible half-height grows with depth in perspective and is constant in orthographic.
  // Behind the camera the depth is negative, so the image comes out mirrored in both axes.
  if (projection_ == Projection::Perspective) {
    // A point on the camera's own plane has no image; it is pushed just in front.
    const double depth = std::abs(view_point.z) < kMinimumDepth ? kMinimumDepth : view_point.z;
    half_height = depth * tan_half_;
    half_width = half_height * aspect;
  }
  // Dividing by the half-extent puts visible points in -1 to 1, which is then mapped to 0 up to
  // the screen size. The z is the original depth, not the adjusted one.
  return {(view_point.x / half_width + 1) / 2 * pixel_width_,
          (view_point.y / half_height + 1) / 2 * pixel_height_, view_point.z};
}

void Camera::SetFieldOfView(double degrees) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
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
  // Pixels become -1 to 1 across the screen: x = 1440 on a width of 1920 gives 0.5.
  const double u = screen_point.x / PixelWidth() * 2 - 1;
  const double v = screen_point.y / PixelHeight() * 2 - 1;
  const Transform& transform = GetTransform();
  const Quaternion rotation = transform.Rotation();
  if (projection_ == Projection::Orthographic) {
    // Orthographic rays are parallel, so the pixel shifts the origin and the direction stays the
    // same.
    const Vector3 local{u * orthographic_size_ * Aspect(), v * orthographic_size_, near_clip_};
    return Ray(transform.Position() + rotation * local, rotation * Vector3::Forward());
  }
  const double tan_half = std::tan(field_of_view_ * std::numbers::pi / 360);
  // The local z is exactly 1, so scaling by the near distance below puts the origin on the near
  // plane, not at that distance along a slanted ray.
  const Vector3 local_direction{u * tan_half * Aspect(), v * tan_half, 1};
  return Ray(transform.Position() + rotation * (local_direction * near_clip_), rotation * local_direction);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world_point) const {
  const Transform& transform = GetTransform();
  // The position is subtracted before the rotation is undone; the reverse order would turn the
  // point about the world's origin.
  return Projector().ToScreen(transform.Rotation().Inverse() * (world_point - transform.Position()));
}

AffineMap Camera::WorldToView() const {
  const Transform& transform = GetTransform();
  return AffineMap::InversePose(transform.Position(), transform.Rotation());
}

ViewProjector Camera::Projector() const {
  return {projection_, field_of_view_, orthographic_size_, PixelWidth(), PixelHeight()};
}

std::optional<Vector3> Camera::ScreenToWorldOnPlane(Vector2 screen_point, const Plane& plane) const {
  const Ray ray = ScreenPointToRay(screen_point);
  // The distance is measured from the ray's start on the near plane, not from the camera's
  // position.
  const std::optional<double> distance = plane.Raycast(ray);
  if (!distance) {
    return std::nullopt;
  }
  return ray.GetPoint(*distance);
}

}  // namespace platform
