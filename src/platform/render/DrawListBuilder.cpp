/*
 * Turns the active scene into screen-space draw commands in two stages. For a shape, local points
 * go through one combined matrix to view space and are projected to pixels; the shapes that
 * survive are sorted before they enter the list. UI graphics are then appended in the order they
 * are collected, each tested for alpha and clip and turned into text, a mesh or an image by its
 * type. Between frames only a table of circle directions is kept.
 */
#include "platform/render/DrawListBuilder.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace platform {
namespace {

// Positive when origin, a, b turn counter-clockwise, negative when clockwise, 0 when they lie on
// one line: (0,0), (1,0), (1,1) gives 1.
double Cross(Vector2 origin, Vector2 a, Vector2 b) {
  return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

// The convex outline of the points, counter-clockwise (monotone chain).
std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
  std::sort(points.begin(), points.end(),
            [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) {
    return points;
  }
  std::vector<Vector2> hull(2 * points.size());
  std::size_t count = 0;
  for (const Vector2 point : points) {
    // Drops the last point until the new one makes a left turn; <= also removes duplicates and
    // points along a straight edge.
    while (count >= 2 && Cross(hull[count - 2], hull[count - 1], point) <= 0) {
      --count;
    }
    hull[count++] = point;
  }
  // The upper chain starts from the lower chain's last point, and this floor keeps the backward
  // pass from popping that point or those before it.
  const std::size_t lower_count = count + 1;
  for (auto point = points.rbegin() + 1; point != points.rend(); ++point) {
    while (count >= lower_count && Cross(hull[count - 2], hull[count - 1], *point) <= 0) {
      --count;
    }
    hull[count++] = *point;
  }
  // The backward pass ends on the first point again, so that copy is cut: a unit square leaves
  // count at 5 and returns 4 corners.
  hull.resize(count - 1);
  return hull;
}

// Points in the local x-z plane, 11.25 degrees apart, from +x towards +z. The unit directions are
// computed on the first call and only scaled after that. A ring's outline and hole both come from
// here, so their points match by index.
std::vector<Vector3> Circle(double radius) {
  using Turn = std::array<std::pair<double, double>, DrawListBuilder::kCircleSegments>;
  static const Turn kCosinesAndSines = [] {
    Turn turn;
    for (int i = 0; i < DrawListBuilder::kCircleSegments; ++i) {
      const double angle = 2 * std::numbers::pi * i / DrawListBuilder::kCircleSegments;
      turn[static_cast<std::size_t>(i)] = {std::cos(angle), std::sin(angle)};
    }
    return turn;
  }();
  std::vector<Vector3> points;
  points.reserve(kCosinesAndSines.size());
  for (const auto& [cosine, sine] : kCosinesAndSines) {
    points.push_back({radius * cosine, 0, radius * sine});
  }
  return points;
}

// The board camera's view, taken once for every shape of a frame.
struct BoardView {
  const Camera& camera;
  AffineMap world_to_view;
  ViewProjector projector;
};

// Nothing when a point lies behind the near plane.
std::optional<std::vector<Vector2>> Project(const BoardView& view, const AffineMap& local_to_view,
                                            const std::vector<Vector3>& local_points) {
  std::vector<Vector2> screen;
  screen.reserve(local_points.size());
  for (const Vector3 local : local_points) {
    const Vector3 projected = view.projector.ToScreen(local_to_view.Apply(local));
    // One such point drops the whole outline, since shapes are not cut at the plane; a point
    // exactly on the plane is kept.
    if (projected.z < view.camera.NearClipPlane()) {
      return std::nullopt;
    }
    screen.push_back({projected.x, projected.y});
  }
  return screen;
}

std::optional<ShapeDraw> DrawShape(const ShapeRenderer& shape, const BoardView& view) {
  const Camera& camera = view.camera;
  const Transform& transform = shape.GetTransform();
  const AffineMap local_to_view = view.world_to_view * transform.LocalToWorld();
  const Vector3 half = shape.Size() / 2;
  ShapeDraw draw;
  draw.kind = shape.Kind();
  draw.color = shape.GetColor();
  // Measured at the object's position, not at its nearest corner, so a large shape sorts by its
  // centre.
  draw.depth = camera.WorldToScreenPoint(transform.Position()).z;
  draw.sorting_order = shape.SortingOrder();
  draw.render_layer = shape.GetGameObject().RenderLayer();
  for (const std::shared_ptr<Material>& material : shape.Materials()) {
    const std::optional<Color> color = material->GetColor(Material::kOutlineColor);
    const std::optional<double> width = material->GetFloat(Material::kOutlineWidth);
    // Both properties must be on the same material; when several materials qualify, the last one
    // wins.
    if (color && width && *width > 0) {
      draw.outline_mark = ShapeOutlineMark{*color, *width};
    }
  }
  std::optional<std::vector<Vector2>> outline;
  switch (shape.Kind()) {
    case ShapeKind::Quad:
      outline =
          Project(view, local_to_view,
                  {{-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}});
      break;
    case ShapeKind::Disc:
      outline = Project(view, local_to_view, Circle(half.x));
      break;
    case ShapeKind::Ring: {
      // With size.x 4 and an inner ratio of 0.5, the outer radius is 2 and the hole's is 1.
      outline = Project(view, local_to_view, Circle(half.x));
      std::optional<std::vector<Vector2>> hole =
          Project(view, local_to_view, Circle(half.x * shape.InnerRatio()));
      if (!hole) {
        return std::nullopt;
      }
      draw.hole = std::move(*hole);
      break;
    }
    case ShapeKind::Box: {
      std::vector<Vector3> corners;
      for (const double x : {-half.x, half.x}) {
        for (const double y : {-half.y, half.y}) {
          for (const double z : {-half.z, half.z}) {
            corners.push_back({x, y, z});
          }
        }
      }
      // With all eight corners in front of the camera, the box's silhouette is the convex hull of
      // their projections, so one flat outline stands for all its faces.
      outline = Project(view, local_to_view, corners);
      if (outline) {
        outline = ConvexHull(std::move(*outline));
      }
      break;
    }
  }
  if (!outline) {
    return std::nullopt;
  }
  draw.outline = std::move(*outline);
  return draw;
}

std::array<Vector2, 4> ScreenCorners(const RectTransform& rect) {
  const std::array<Vector3, 4> corners = rect.WorldCorners();
  return {Vector2{corners[0].x, corners[0].y}, Vector2{corners[1].x, corners[1].y},
          Vector2{corners[2].x, corners[2].y}, Vector2{corners[3].x, corners[3].y}};
}

// The scaler's x scale stands for both axes; a graphic with no CanvasScaler above it gets 1.
double CanvasScale(const Graphic& graphic) {
  const CanvasScaler* scaler = graphic.GetGameObject().GetComponentInParent<CanvasScaler>();
  return scaler != nullptr ? scaler->GetTransform().LocalScale().x : 1;
}

}  // namespace

// The group alpha is multiplied into the label's colour and into each glyph corner's colour, as
// glyphs carry colours of their own: 0.8 in a group at 0.5 becomes 0.4. The layout and
// IsCharacterDrawn share the index i, so hidden characters are skipped without shifting the
// others. Build sets the clip afterwards.
TextDraw DrawListBuilder::LabelDraw(Label& label, const RectTransform& rect, double group_alpha) {
  TextDraw draw{ScreenCorners(rect), label.GetColor(),  label.FontSize(),
                label.Alignment(),   label.FontAsset(), {},
                std::nullopt};
  draw.color.a *= group_alpha;
  const AffineMap to_world = label.GetTransform().LocalToWorld();
  const auto& characters = label.DrawnLayout().Characters();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (!label.IsCharacterDrawn(i)) {
      continue;
    }
    GlyphDraw glyph{characters[i].code, {}, characters[i].colors};
    for (std::size_t corner = 0; corner < 4; ++corner) {
      const Vector2 local = characters[i].corners[corner];
      const Vector3 world = to_world.Apply({local.x, local.y, 0});
      glyph.corners[corner] = {world.x, world.y};
      glyph.colors[corner].a *= group_alpha;
    }
    draw.glyphs.push_back(glyph);
  }
  return draw;
}

DrawList DrawListBuilder::Build(const Engine& engine, const Camera* board_camera) {
  DrawList list;
  if (board_camera != nullptr) {
    const BoardView view{*board_camera, board_camera->WorldToView(), board_camera->Projector()};
    std::vector<ShapeDraw> shapes;
    for (const GameObject* root : engine.ActiveScene().RootObjects()) {
      for (const ShapeRenderer* shape : root->GetComponentsInChildren<ShapeRenderer>()) {
        if (shape->IsActiveAndEnabled()) {
          if (std::optional<ShapeDraw> draw = DrawShape(*shape, view)) {
            shapes.push_back(std::move(*draw));
          }
        }
      }
    }
    // Sorting order outranks depth: order 0 at depth 9, order 0 at depth 5, then order 1 at depth
    // 20. The stable sort leaves shapes equal in both in the order they were collected, so ties
    // resolve the same way for the same scene.
    std::stable_sort(shapes.begin(), shapes.end(), [](const ShapeDraw& a, const ShapeDraw& b) {
      return a.sorting_order != b.sorting_order ? a.sorting_order < b.sorting_order : a.depth > b.depth;
    });
    list.commands.insert(list.commands.end(), std::make_move_iterator(shapes.begin()),
                         std::make_move_iterator(shapes.end()));
  }
  for (Graphic* drawn : GraphicOrder::Collect(engine)) {
    Graphic& graphic = *drawn;
    const RectTransform* rect = graphic.GetRectTransform();
    const double group_alpha = CanvasGroup::CombinedAlpha(graphic.GetGameObject());
    // The null check must come before the clip test and the corner helpers, which take the
    // rectangle by reference.
    if (!graphic.IsDrawn() || rect == nullptr || graphic.Alpha() * group_alpha <= 0) {
      continue;
    }
    const std::optional<Rect> clip = RectMask::ClipFor(graphic.GetGameObject());
    // Tests the rectangle's bounds only; a graphic partly inside is kept whole and carries the
    // clip for the renderer to apply.
    if (clip && clip->Intersection(RectMask::ScreenBounds(*rect)).IsEmpty()) {
      continue;
    }
    if (auto* label = dynamic_cast<Label*>(&graphic)) {
      TextDraw text = LabelDraw(*label, *rect, group_alpha);
      text.clip = clip;
      list.commands.emplace_back(std::move(text));
      continue;
    }
    if (const auto* mesh = dynamic_cast<const MeshGraphic*>(&graphic)) {
      MeshDraw draw{{}, graphic.GetColor(), clip};
      draw.color.a *= group_alpha;
      const Transform& transform = graphic.GetTransform();
      for (const Vector2 local : mesh->LocalTriangles()) {
        const Vector3 world = transform.TransformPoint({local.x, local.y, 0});
        draw.triangles.push_back({world.x, world.y});
      }
      list.commands.emplace_back(std::move(draw));
      continue;
    }
    ImageDraw image{ScreenCorners(*rect), graphic.GetColor(), {}, {}, 1, clip, nullptr};
    image.color.a *= group_alpha;
    // A graphic that is no Label, MeshGraphic or Image keeps the defaults above and becomes a
    // plain rectangle in its colour.
    if (const auto* sprite = dynamic_cast<const Image*>(&graphic)) {
      image.sprite = sprite->Sprite();
      image.picture = sprite->Picture();
      image.material = sprite->Material();
      image.fill_amount = sprite->FillAmount();
      image.canvas_scale = CanvasScale(graphic);
    }
    list.commands.emplace_back(std::move(image));
  }
  return list;
}

}  // namespace platform
