/*
 * Instantiates one showcase template and compares the fields of its widget, effect and typing
 * components with the values the template should give them. Component types are registered first,
 * then the template is built, then components are looked up by child path. A final effect call
 * checks that a component also reaches the label beside it.
 */
#include "framework/FrameworkComponentTypes.h"
#include "framework/pfx/NumberPfx.h"
#include "framework/typing/RichTextPlayer.h"
#include "framework/typing/Typewriter.h"
#include "framework/widgets/AreaFitMono.h"
#include "framework/widgets/AutoRotate.h"
#include "framework/widgets/AutoScale.h"
#include "framework/widgets/FillNumber.h"
#include "framework/widgets/TextCircleEffect.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace escape {
namespace {

// Looks up a component by child path and throws when either the object or the component is absent.
// The reference can therefore be used without a check, and the failure names the path. On the null
// object the component lookup is skipped.
template <typename T>
T& Find(const platform::GameObject& root, const std::string& path) {
  const platform::GameObject* object = root.FindChild(path);
  T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
  if (component == nullptr) {
    throw std::logic_error("no component at " + path);
  }
  return *component;
}

// The framework's widget, effect and typing components come from a template with their fields.
TEST(FrameworkTemplateTest, WidgetsEffectsAndTypingComeFromTemplates) {
  platform::Engine engine;
  platform::Resources resources(std::string(ESCAPE_FIXTURES_DIR) + "/resources");
  platform::ComponentRegistry registry;
  // Must come before Instantiate, because the component types used in the template are resolved
  // through this registry.
  FrameworkComponentTypes::Register(registry);
  platform::TemplateInstantiator instantiator(engine, resources, registry);
  platform::GameObject* root = instantiator.Instantiate("Framework/WidgetShowcase", nullptr);
  ASSERT_NE(root, nullptr);

  const auto* fit = root->GetComponent<AreaFitMono>();
  ASSERT_NE(fit, nullptr);
  EXPECT_FALSE(fit->UpOffset());
  EXPECT_TRUE(fit->DownOffset());
  // A score that has been given no numbers has nothing queued, so zero is its state right after
  // loading.
  EXPECT_EQ(Find<FillNumber>(*root, "Score").QueuedCount(), 0u);
  const auto& arc = Find<TextCircleEffect>(*root, "Title");
  EXPECT_FALSE(arc.UseCircle());
  EXPECT_EQ(arc.CurveRadius(), 40);
  EXPECT_EQ(arc.CurveDegree(), 30);
  EXPECT_EQ(arc.CenterOffset(), (platform::Vector2{0, 5}));
  const auto& story = Find<RichTextPlayer>(*root, "Story");
  EXPECT_EQ(story.DefaultDelay(), 50);
  EXPECT_EQ(story.TimeScale(), 2);
  EXPECT_TRUE(story.IsTypeWriter());
  EXPECT_EQ(Find<Typewriter>(*root, "Hint").OutputSpeed(), 40);
  EXPECT_EQ(Find<Typewriter>(*root, "Hint").FadeRange(), 0);
  EXPECT_EQ(Find<AutoRotate>(*root, "Spinner").RotateSpeed(), 90);
  EXPECT_EQ(Find<AutoScale>(*root, "Backdrop").OverSize(), (platform::Vector2{0.5, 0}));

  PfxInfo info(3);
  // The number travels in arg0, and OnEnter writes it as text to the label on the same object.
  info.arg0 = 42;
  Find<NumberPfx>(*root, "Gain").OnEnter(info);
  EXPECT_EQ(Find<platform::Label>(*root, "Gain").Text(), "42");
}

}  // namespace
}  // namespace escape
