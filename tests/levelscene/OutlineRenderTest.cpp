/*
 * Tests two ways of outlining shapes: a render feature that floods outwards from a layer's
 * silhouette, and a component that adds mask and fill materials to an object's shapes. For the
 * feature, Frame runs one frame over a small draw list and keeps the recorded commands, which
 * Blits and Globals turn into lists that are easy to compare. For the component, Outline3DTest
 * builds a gem under a camera and reads the outline mark from a newly built draw list. No pixels
 * are compared: the checks are on commands, materials and marks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelscene/render/GemOutlineRenderFeature.h"
#include "levelscene/render/JumpFloodForOutlinePass.h"
#include "levelscene/render/Outline3D.h"
#include "platform/UiTestScene.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/IRenderPass.h"
#include "platform/render/Material.h"
#include "platform/render/RenderCommandList.h"
#include "platform/render/ShapeRenderer.h"

namespace escape::test {
namespace {

using Kind = platform::RenderCommand::Kind;

GemOutlineRenderFeature::ObjectOutlineSettings Settings(float width, bool separable = true) {
  GemOutlineRenderFeature::ObjectOutlineSettings settings;
  settings.outlineMaterial = "Materials/GemOutline";
  settings.outlineColor = {1, 0.5, 0, 1};
  settings.outlinePixelWidth = width;
  // Only this layer is outlined, so a shape on "Default" serves as the counterexample.
  settings.layerToRender = {"Gem"};
  settings.useSeperableAxisMethod = separable;
  return settings;
}

platform::ShapeDraw Shape(std::string layer) {
  platform::ShapeDraw shape;
  // A closed square of side 10; the tests depend on the layer, not on the form.
  shape.outline = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  shape.render_layer = std::move(layer);
  return shape;
}

// One frame of the feature over a gem and a floor tile.
struct Frame {
  explicit Frame(GemOutlineRenderFeature::ObjectOutlineSettings settings) : feature(std::move(settings)) {
    // Create() has to come before RunFeatures, as it decides from the settings whether there are
    // passes to run. The gem goes in at index 0 and the floor tile at index 1, which is how
    // ShapeAt finds them.
    feature.Create();
    list.commands.emplace_back(Shape("Gem"));
    list.commands.emplace_back(Shape("Default"));
    platform::FrameRenderer::RunFeatures({&feature}, list, commands, nullptr);
  }
  std::vector<std::string> Blits() const {
    std::vector<std::string> blits;
    for (const auto& command : commands.Commands()) {
      if (command.kind == Kind::Blit) {
        // Writes a blit as "source>destination:pass", so the whole chain can be compared as text.
        blits.push_back(command.name + ">" + command.destination + ":" + std::to_string(command.pass));
      }
    }
    return blits;
  }
  // Collects the values given to one global in the order they were set. Channel 0 to 3 picks r, g,
  // b or a; the tests read plain floats from channel 0.
  std::vector<double> Globals(const std::string& name, int channel) const {
    std::vector<double> values;
    for (const auto& command : commands.Commands()) {
      if ((command.kind == Kind::SetGlobalFloat || command.kind == Kind::SetGlobalVector) &&
          command.name == name) {
        const double parts[] = {command.value.r, command.value.g, command.value.b, command.value.a};
        values.push_back(parts[channel]);
      }
    }
    return values;
  }
  const platform::ShapeDraw& ShapeAt(std::size_t index) const {
    // std::get throws if the command at this index is not a shape.
    return std::get<platform::ShapeDraw>(list.commands[index]);
  }

  GemOutlineRenderFeature feature;
  platform::DrawList list;
  platform::RenderCommandList commands;
};

TEST(OutlineRenderTest, TheFloodTakesLogTwoOfTheWidthPlusOneStepsOfHalvingWidths) {
  struct Case {
    float width;
    std::vector<double> steps;
    double alpha;
  };
  // Width 4 takes log2(4) + 1 = 3 steps with spreads of 4, 2 and 1, each plus 0.5 and each listed
  // twice, once per axis. Width 1 takes one step, and width 0 takes none and has alpha 0.
  for (const Case& c :
       std::vector<Case>{{4, {4.5, 4.5, 2.5, 2.5, 1.5, 1.5}, 1}, {1, {1.5, 1.5}, 1}, {0, {}, 0}}) {
    SCOPED_TRACE("width " + std::to_string(c.width));
    const Frame frame(Settings(c.width));
    const std::vector<double> x = frame.Globals("_JumpFloodAxisWidth", 0);
    const std::vector<double> y = frame.Globals("_JumpFloodAxisWidth", 1);
    std::vector<double> steps;
    for (std::size_t i = 0; i < x.size(); ++i) {
      // Adding both components gives the step width whichever of the two axes the blit works
      // along.
      steps.push_back(x[i] + y[i]);
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(JumpFloodForOutlinePass::StepCount(c.width) * 2, static_cast<int>(c.steps.size()));
    EXPECT_EQ(frame.Globals("_OutlineColor", 3), std::vector<double>{c.alpha});
    // The shader width never goes below 1. For width 0 it is the zero alpha that hides the
    // outline, while the mark on the shape below keeps the 0.
    EXPECT_EQ(frame.Globals("_OutlineWidth", 0), std::vector<double>{std::max(c.width, 1.0f)});
    // Init, two single-axis blits per step, the outline, the copy to the camera.
    EXPECT_EQ(frame.Blits().size(), 3 + c.steps.size());
    // The last blit must always bring the result to the camera, even when there were no flood
    // steps.
    EXPECT_EQ(frame.Blits().back(), "_StencilBuffer>_CameraColorAttachment:6");
    // Only the gem is marked; an outline of width 0 is transparent.
    ASSERT_TRUE(frame.ShapeAt(0).outline_mark.has_value());
    EXPECT_EQ(frame.ShapeAt(0).outline_mark->pixel_width, c.width);
    EXPECT_EQ(frame.ShapeAt(0).outline_mark->color.a, c.alpha);
    EXPECT_FALSE(frame.ShapeAt(1).outline_mark.has_value());
  }
}

TEST(OutlineRenderTest, TheOutlineColourIsLinearForTheShader) {
  // The colour channels go from sRGB to linear, so 0.5 becomes about 0.214 while 0 and 1 stay put.
  // The alpha of 0.5 comes out as 1 at width 4.
  const platform::Color linear = JumpFloodForOutlinePass::ShaderColor({1, 0.5, 0, 0.5}, 4);
  EXPECT_DOUBLE_EQ(linear.r, 1.0);
  EXPECT_NEAR(linear.g, 0.214, 0.001);
  EXPECT_DOUBLE_EQ(linear.b, 0.0);
  EXPECT_DOUBLE_EQ(linear.a, 1.0);
}

TEST(OutlineRenderTest, TheBothAxesMethodStartsWhereItsLastStepWritesTheNearestPoints) {
  // The outline blit reads _NearestPoint, so the last step has to write there. The steps swap the
  // two buffers, so with an odd number of steps the first blit must fill the ping-pong buffer.
  const Frame one(Settings(1, false));
  EXPECT_EQ(one.Blits(),
            (std::vector<std::string>{
                "_SilhouetteBuffer>_NearestPointPingPong:2", "_NearestPointPingPong>_NearestPoint:3",
                "_NearestPoint>_StencilBuffer:5", "_StencilBuffer>_CameraColorAttachment:6"}));
  EXPECT_EQ(one.Globals("_JumpFloodStepWidth", 0), std::vector<double>{1.5});
  // Three steps are odd as well, so the chain starts in the same buffer and changes sides twice
  // more.
  const Frame four(Settings(4, false));
  EXPECT_EQ(four.Blits(),
            (std::vector<std::string>{
                "_SilhouetteBuffer>_NearestPointPingPong:2", "_NearestPointPingPong>_NearestPoint:3",
                "_NearestPoint>_NearestPointPingPong:3", "_NearestPointPingPong>_NearestPoint:3",
                "_NearestPoint>_StencilBuffer:5", "_StencilBuffer>_CameraColorAttachment:6"}));
  // This method needs one blit per step, so each width appears once instead of twice.
  EXPECT_EQ(four.Globals("_JumpFloodStepWidth", 0), (std::vector<double>{4.5, 2.5, 1.5}));
}

TEST(OutlineRenderTest, ThePassesRunInOrderOnTheirOwnTargetsWhichGoAtTheEnd) {
  const Frame frame(Settings(4));
  std::vector<std::string> steps;
  for (const auto& command : frame.commands.Commands()) {
    // Blits and globals fall to the default branch and are left out; the tests above cover their
    // order.
    switch (command.kind) {
      case Kind::Allocate:
        steps.push_back("allocate " + command.name + " " + command.target.format);
        break;
      case Kind::Release:
        steps.push_back("release " + command.name);
        break;
      case Kind::DrawRenderers:
        steps.push_back("draw " + command.name + " " + std::to_string(command.pass));
        break;
      case Kind::SetTarget:
        // The second name is the depth target and is empty when none is bound, which explains the
        // trailing space in the expected "_StencilBuffer " entry.
        steps.push_back("target " + command.name + " " + command.destination);
        break;
      default:
        break;
    }
  }
  // The gem is drawn twice, with pass 0 into the stencil buffer and pass 1 into the silhouette
  // buffer, the latter against the camera's depth. The four releases come after all other steps
  // listed here, so no target goes while it is still needed.
  EXPECT_EQ(steps,
            (std::vector<std::string>{
                "allocate _StencilBuffer R8G8B8A8_UNorm", "target _StencilBuffer ", "draw Gem 0",
                "allocate _SilhouetteBuffer R8_UNorm", "target _SilhouetteBuffer _CameraDepthAttachment",
                "draw Gem 1", "allocate _NearestPoint R16G16_SNorm",
                "allocate _NearestPointPingPong R16G16_SNorm", "release _StencilBuffer",
                "release _SilhouetteBuffer", "release _NearestPoint", "release _NearestPointPingPong"}));
}

TEST(OutlineRenderTest, WithoutAMaterialOrWhileDisabledNoPassIsMadeOrEnqueued) {
  // Two settings that differ from a working one in a single point, so each condition is shown to
  // be enough by itself.
  GemOutlineRenderFeature::ObjectOutlineSettings no_material = Settings(4);
  no_material.outlineMaterial.clear();
  GemOutlineRenderFeature::ObjectOutlineSettings disabled = Settings(4);
  disabled.isEnabled = false;
  for (const auto& settings : {no_material, disabled}) {
    const Frame frame(settings);
    EXPECT_FALSE(frame.feature.HasPasses());
    EXPECT_TRUE(frame.commands.Commands().empty());
    // The shapes in the draw list must stay unmarked too, not just the command list empty.
    EXPECT_FALSE(frame.ShapeAt(0).outline_mark.has_value());
  }
}

TEST(OutlineRenderTest, TheShippedSettingsOutlineTheGems) {
  // Reads the settings from the content directory, so editing that file can break this test
  // without any change in the code.
  const auto settings = GemOutlineRenderFeature::LoadSettings(
      std::filesystem::path(ESCAPE_CONTENT_DIR) / "resources" / "Settings" / "GemOutlineSettings.json");
  EXPECT_TRUE(settings.isEnabled);
  EXPECT_FALSE(settings.outlineMaterial.empty());
  EXPECT_EQ(settings.layerToRender, std::vector<std::string>{"Gem"});
  EXPECT_EQ(settings.outlinePixelWidth, 4.0f);
  // A file that cannot be found gives settings with no material, and without a material the
  // feature makes no passes.
  const auto missing = GemOutlineRenderFeature::LoadSettings("no/such/settings.json");
  EXPECT_TRUE(missing.outlineMaterial.empty()) << "a missing asset outlines nothing";
}

// A gem of two shapes, one more switched off, under a camera looking down on it.
class Outline3DTest : public ::testing::Test {
 protected:
  Outline3DTest() {
    platform::GameObject& camera_object = scene_.engine.CreateObject("MainCamera");
    camera_object.GetTransform().SetPosition({0, 10, 0});
    // The camera stands 10 above the gem, and a turn of 90 degrees about x points it straight
    // down.
    camera_object.GetTransform().SetEulerAngles({90, 0, 0});
    camera_ = camera_object.AddComponent<platform::Camera>();
    gem_ = &scene_.engine.CreateObject("Gem");
    body_ = gem_->AddComponent<platform::ShapeRenderer>();
    facet_ = scene_.engine.CreateObject("Facet", gem_).AddComponent<platform::ShapeRenderer>();
    platform::GameObject& hidden = scene_.engine.CreateObject("Hidden", gem_);
    spare_ = hidden.AddComponent<platform::ShapeRenderer>();
    // Switched off before any test adds Outline3D, so the component meets this shape already
    // inactive.
    hidden.SetActive(false);
  }
  static std::vector<std::string> Names(const platform::ShapeRenderer& shape) {
    std::vector<std::string> names;
    for (const auto& material : shape.Materials()) {
      names.push_back(material->Name());
    }
    return names;
  }
  // Builds the draw list anew on each call, so the answer reflects the materials as they are now.
  // It returns the first marked shape of sorting order 0, or nothing if there is none.
  std::optional<platform::ShapeOutlineMark> BodyMark() {
    for (const platform::DrawCommand& command :
         platform::DrawListBuilder::Build(scene_.engine, camera_).commands) {
      const auto* shape = std::get_if<platform::ShapeDraw>(&command);
      if (shape != nullptr && shape->sorting_order == 0 && shape->outline_mark) {
        return shape->outline_mark;
      }
    }
    return std::nullopt;
  }

  platform::testing::UiTestScene scene_;
  // The scene owns these objects; the raw pointers are valid for as long as scene_ lives.
  platform::Camera* camera_ = nullptr;
  platform::GameObject* gem_ = nullptr;
  platform::ShapeRenderer* body_ = nullptr;
  platform::ShapeRenderer* facet_ = nullptr;
  platform::ShapeRenderer* spare_ = nullptr;
};

TEST_F(Outline3DTest, TheActiveShapesCarryTheMaskAndFillWhileEnabledAndThePropertiesLandAFrameLater) {
  // Adding the component puts the materials on at once, so the names can be checked before any
  // step.
  Outline3D& outline = *gem_->AddComponent<Outline3D>();
  const std::vector<std::string> both = {Outline3D::kMaskMaterial, Outline3D::kFillMaterial};
  EXPECT_EQ(Names(*body_), both);
  EXPECT_EQ(Names(*facet_), both);
  EXPECT_TRUE(spare_->Materials().empty()) << "a shape switched off at the start is left alone";
  ASSERT_NE(outline.FillMaterial(), nullptr);
  // The materials are there but their properties are not set yet, and without a width the draw
  // list carries no mark.
  EXPECT_FALSE(outline.FillMaterial()->GetFloat(platform::Material::kOutlineWidth).has_value());
  EXPECT_FALSE(BodyMark().has_value());

  scene_.engine.Step(1.0 / 60);
  // The first step writes the component's defaults: width 2 and Always as the depth test for both
  // materials.
  EXPECT_EQ(outline.FillMaterial()->GetFloat(platform::Material::kOutlineWidth), 2.0);
  EXPECT_EQ(outline.FillMaterial()->GetFloat(Outline3D::kZTest),
            static_cast<double>(Outline3D::Mode::Always));
  EXPECT_EQ(outline.MaskMaterial()->GetFloat(Outline3D::kZTest),
            static_cast<double>(Outline3D::Mode::Always));
  ASSERT_TRUE(BodyMark().has_value());
  EXPECT_EQ(BodyMark()->pixel_width, 2.0);

  // Several changes in one frame land together on the next.
  outline.SetOutlineColor({1, 0, 0, 1});
  outline.SetOutlineWidth(5);
  outline.SetMaskMode(Outline3D::Mode::LessEqual);
  // The setters alone change nothing that is drawn; the old width holds until the next step.
  EXPECT_EQ(BodyMark()->pixel_width, 2.0);
  scene_.engine.Step(1.0 / 60);
  ASSERT_TRUE(BodyMark().has_value());
  EXPECT_EQ(BodyMark()->pixel_width, 5.0);
  EXPECT_EQ(BodyMark()->color, (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(outline.MaskMaterial()->GetFloat(Outline3D::kZTest),
            static_cast<double>(Outline3D::Mode::LessEqual));

  outline.SetEnabled(false);
  // Unlike the properties, the materials come off at once when the component is disabled, without
  // a step.
  EXPECT_TRUE(body_->Materials().empty());
  EXPECT_TRUE(facet_->Materials().empty());
  EXPECT_FALSE(BodyMark().has_value());
  outline.SetEnabled(true);
  // Enabling again must give the same two materials in the same order, mask before fill, with no
  // duplicates left from the first time.
  EXPECT_EQ(Names(*body_), both);
}

}  // namespace
}  // namespace escape::test
