/*
 * Checks the camera's mapping between screen pixels and world space in both directions, for a
 * tilted perspective camera and for the UI camera. Expected values come from plain geometry, or
 * from sending a point one way and back.
 */
#include "ExpectNearVector.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/UICamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace platform {
namespace {

// A board camera 10 up and 10 back, tilted 45 degrees down, 60 degrees high, over a 720 x 1280 screen.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    engine.GetDevice().SetScreenSize(720, 1280);
    GameObject& object = engine.CreateObject("MainCamera");
    object.GetTransform().SetPosition({0, 10, -10});
    object.GetTransform().SetEulerAngles({45, 0, 0});
    camera = object.AddComponent<Camera>();
    camera->SetFieldOfView(60);
  }

  Engine engine;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenCentreLooksAlongTheViewToTheGroundOrigin) {
  const Ray ray = camera->ScreenPointToRay({360, 640});
  const double half = std::sqrt(0.5);
  ExpectNear(ray.direction, {0, -half, half});
  // The ray starts 0.3 in front of the camera along the view, not at the camera's own position.
  ExpectNear(ray.origin, Vector3{0, 10, -10} + ray.direction * 0.3);
  const Bounds ground{{0, 0, 0}, {500, 0, 500}};
  const std::optional<double> distance = ground.IntersectRay(ray);
  ASSERT_TRUE(distance.has_value());
  ExpectNear(ray.GetPoint(*distance), {0, 0, 0});
}

TEST_F(CameraTest, TopOfTheScreenMeetsTheGroundFifteenDegreesDown) {
  const std::optional<Vector3> point = camera->ScreenToWorldOnPlane({360, 1280}, Plane({0, 1, 0}, {0, 0, 0}));
  ASSERT_TRUE(point.has_value());
  // The top edge looks 45 - 60 / 2 = 15 degrees down. From a height of 10 that reaches the ground
  // 10 / tan(15°) ≈ 37.32 ahead, so at z ≈ 27.32.
  ExpectNear(*point, {0, 0, -10 + 10 / std::tan(15 * std::numbers::pi / 180)});
  // The plane lies at height 20, above the camera, and the centre ray points downwards, so they do
  // not meet.
  EXPECT_FALSE(camera->ScreenToWorldOnPlane({360, 640}, Plane({0, 1, 0}, {0, 20, 0})).has_value());
}

TEST_F(CameraTest, WorldToScreenInvertsTheRay) {
  // The third component is the depth: sqrt(10² + 10²) ≈ 14.14 from the camera to the origin.
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {360, 640, std::sqrt(200.0)});
  for (const Vector2 screen : {Vector2{0, 0}, Vector2{720, 1280}, Vector2{100, 900}}) {
    const Ray ray = camera->ScreenPointToRay(screen);
    // Any point along the ray should land on the same pixel, so the distance 7 is arbitrary and
    // only x and y are compared.
    const Vector3 projected = camera->WorldToScreenPoint(ray.GetPoint(7));
    EXPECT_NEAR(projected.x, screen.x, 1e-6);
    EXPECT_NEAR(projected.y, screen.y, 1e-6);
  }
}

TEST_F(CameraTest, TheViewMapAndProjectorTogetherMapAsWorldToScreenDoes) {
  // Taken once, before the projection changes, so the test also requires the view map to be the
  // same for both projections.
  const AffineMap to_view = camera->WorldToView();
  for (const Projection projection : {Projection::Perspective, Projection::Orthographic}) {
    camera->SetProjection(projection);
    const ViewProjector projector = camera->Projector();
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{3, -1, 4}, Vector3{-20, 5, 30}}) {
      ExpectNear(projector.ToScreen(to_view.Apply(world)), camera->WorldToScreenPoint(world), 1e-6);
    }
  }
}

TEST_F(CameraTest, UICameraMapsUIWorldSpaceToPixels) {
  GameObject& object = engine.CreateObject("UICamera");
  object.AddComponent<UICamera>();
  // Only a UICamera was added, so this lookup shows that it brings its own Camera.
  const Camera* ui = object.GetComponent<Camera>();
  ASSERT_NE(ui, nullptr);
  ExpectNear(ui->WorldToScreenPoint({100, 200, 0}), {100, 200, UICamera::kDistance});
  engine.GetDevice().SetScreenSize(1080, 1920);
  // Gives the UI camera a frame after the resize before its mapping is checked again.
  engine.Step(0.016);
  ExpectNear(ui->WorldToScreenPoint({1000, 1900, 0}), {1000, 1900, UICamera::kDistance});
  const Ray ray = ui->ScreenPointToRay({50, 60});
  ExpectNear(ray.direction, {0, 0, 1});
  EXPECT_NEAR(ray.origin.x, 50, 1e-9);
  EXPECT_NEAR(ray.origin.y, 60, 1e-9);
}

}  // namespace
}  // namespace platform
