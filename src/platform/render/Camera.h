#pragma once

#include "platform/core/Component.h"
#include "platform/math/AffineMap.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <optional>

namespace platform {

enum class Projection { Perspective, Orthographic };

// Points of a camera's own space (x right, y up, z along its view) on its screen, with the camera's settings
// and the screen's size taken once for many points.
class ViewProjector {
 public:
  ViewProjector(Projection projection, double field_of_view, double orthographic_size, double pixel_width,
                double pixel_height);
  Vector3 ToScreen(Vector3 view_point) const;

 private:
  Projection projection_;
  double tan_half_;
  double orthographic_size_;
  double pixel_width_;
  double pixel_height_;
};

// A camera at its object's position and rotation, looking along its local +z with +y up; it sees the whole
// device screen. Screen points are pixels from the bottom left; the z of a screen point is the depth along
// the view direction in world units (negative behind the camera). The camera's scale plays no part.
class Camera final : public Component {
 public:
  Projection GetProjection() const { return projection_; }
  void SetProjection(Projection projection) { projection_ = projection; }
  // Vertical, in degrees; kept within (0, 180).
  double FieldOfView() const { return field_of_view_; }
  void SetFieldOfView(double degrees);
  // Half the visible height of an orthographic camera, in world units.
  double OrthographicSize() const { return orthographic_size_; }
  void SetOrthographicSize(double size) { orthographic_size_ = size; }
  double NearClipPlane() const { return near_clip_; }
  void SetNearClipPlane(double distance) { near_clip_ = distance; }

  double PixelWidth() const;
  double PixelHeight() const;
  double Aspect() const { return PixelWidth() / PixelHeight(); }

  // Starts on the near plane.
  Ray ScreenPointToRay(Vector2 screen_point) const;
  Vector3 WorldToScreenPoint(Vector3 world_point) const;
  // WorldToScreenPoint in two steps: the first can be composed with an object's own map.
  AffineMap WorldToView() const;
  ViewProjector Projector() const;
  // Where the ray through the screen point meets the plane; nothing when it does not.
  std::optional<Vector3> ScreenToWorldOnPlane(Vector2 screen_point, const Plane& plane) const;

 private:
  Projection projection_ = Projection::Perspective;
  double field_of_view_ = 60;
  double orthographic_size_ = 5;
  double near_clip_ = 0.3;
};

}  // namespace platform
