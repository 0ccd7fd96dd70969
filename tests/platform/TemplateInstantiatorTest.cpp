/*
 * Builds object trees from JSON templates in the fixtures' resources directory and checks the
 * objects, the component fields and the log messages that come out. PanelView declares its fields
 * to a ComponentRegistry; the fixture hands that registry, a Resources root and the scene's engine
 * to the TemplateInstantiator, and the tests then ask it for templates by path. Problems in a
 * template are read back through ScopedLogCapture, so a capture has to exist before the call that
 * is expected to log. The expected values mirror the fixture templates, so the two must change
 * together.
 */
#include "UiTestScene.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::UiTestScene;

// Stands in for a game screen: references to children and components, values, and a creation hook that
// checks what it can see.
class PanelView : public Component {
 public:
  struct Row {
    Label* title = nullptr;
    GameObject* root = nullptr;
    int count = 0;
  };

  // Binds the field names used in templates to members. Records fills a list and Record a single
  // value, and each describes its Row separately, so "header" knows only "count" while an entry of
  // "rows" may also carry "title" and "root". The quoted names reappear in the expected warnings.
  static void Register(ComponentRegistry& registry) {
    registry.Register<PanelView>("PanelView")
        .Records(
            "rows", &PanelView::rows_,
            [](FieldBuilder<Row>& row) {
              row.Reference("title", &Row::title).Reference("root", &Row::root).Value("count", &Row::count);
            })
        .Record("header", &PanelView::header_,
                [](FieldBuilder<Row>& row) { row.Value("count", &Row::count); })
        .Reference("title", &PanelView::title_)
        .Reference("icon", &PanelView::icon_)
        .Reference("slots", &PanelView::slots_)
        .Reference("iconAnchor", &PanelView::icon_anchor_)
        .Value("maskAlpha", &PanelView::mask_alpha_)
        .Value("kind", &PanelView::kind_);
  }

  Label* title_ = nullptr;
  // A handle that can be asked whether its image is alive, where title_ is a plain pointer.
  // Reference binds both kinds, as well as a list of objects and a Transform.
  WeakHandle<Image> icon_;
  std::vector<GameObject*> slots_;
  std::vector<Row> rows_;
  Row header_;
  Transform* icon_anchor_ = nullptr;
  double mask_alpha_ = 0;
  int kind_ = 0;
  // These two flags are set during creation because, once Instantiate has returned, a test could
  // no longer tell whether binding came before or after the hook.
  bool title_bound_at_creation_ = false;
  bool child_label_found_at_creation_ = false;
  int enables_ = 0;

 protected:
  // Both flags come out true only if the references are bound and the child objects have their
  // components before this hook runs.
  void OnCreate() override {
    title_bound_at_creation_ = title_ != nullptr;
    child_label_found_at_creation_ = GetGameObject().GetComponentInChildren<Label>() != nullptr;
  }
  // Counts instead of setting a flag, so that a second enable during building would show up as 2.
  void OnEnable() override { ++enables_; }
};

class TemplateInstantiatorTest : public ::testing::Test {
 protected:
  TemplateInstantiatorTest()
      : resources(std::string(ESCAPE_FIXTURES_DIR) + "/resources"),
        instantiator(scene.engine, resources, registry) {
    PanelView::Register(registry);
    layer = &scene.AddLayer("Layer", 140);
  }

  // The order of these members matters: they are constructed from top to bottom, and the
  // instantiator is given the three declared above it.
  UiTestScene scene;
  Resources resources;
  ComponentRegistry registry;
  TemplateInstantiator instantiator;
  GameObject* layer = nullptr;
};

TEST_F(TemplateInstantiatorTest, NestedTreeIsBuiltWithItsReferencesBound) {
  GameObject* panel = instantiator.Instantiate("Screens/Panel", layer);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Name(), "Panel");
  EXPECT_EQ(panel->Parent(), layer);
  PanelView* view = panel->GetComponent<PanelView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->title_, panel->FindChild("Content/Title")->GetComponent<Label>());
  EXPECT_EQ(view->title_->Text(), "Hello");
  EXPECT_EQ(view->title_->Alignment(), TextAlignment::Center);
  ASSERT_TRUE(view->icon_.IsAlive());
  EXPECT_EQ(view->icon_->Sprite(), "icon_star");
  EXPECT_EQ(view->icon_->GetColor(), (Color{1, 0, 0, 0.5}));
  EXPECT_EQ(view->icon_->GetGameObject().RenderLayer(), "UI");
  ASSERT_EQ(view->slots_.size(), 2u);
  EXPECT_EQ(view->slots_[1]->Name(), "B");
  // An inactive object can still be the target of a reference.
  EXPECT_FALSE(view->slots_[1]->ActiveSelf());
  EXPECT_EQ(view->icon_anchor_, &panel->FindChild("Content/Icon")->GetTransform());
  EXPECT_DOUBLE_EQ(view->mask_alpha_, 0.9);
  EXPECT_EQ(view->kind_, 2);
  ASSERT_EQ(view->rows_.size(), 2u);
  EXPECT_EQ(view->rows_[0].title, view->title_);
  EXPECT_EQ(view->rows_[0].count, 3);
  // The same object is reached through two fields, while the null title beside it shows that the
  // members of a row are filled independently.
  EXPECT_EQ(view->rows_[1].root, view->slots_[0]);
  EXPECT_EQ(view->rows_[1].title, nullptr);
  EXPECT_EQ(view->header_.count, 7);
  EXPECT_TRUE(view->title_bound_at_creation_);
  EXPECT_TRUE(view->child_label_found_at_creation_);
  EXPECT_EQ(view->enables_, 1);
  // Stretched over the layer, which covers the screen; the title sits 100 above the content's centre.
  EXPECT_EQ(panel->GetComponent<RectTransform>()->Size(), (Vector2{720, 1280}));
  // The centre of 720 by 1280 is (360, 640), and 100 above it gives y = 740.
  EXPECT_EQ(view->title_->GetTransform().Position(), (Vector3{360, 740, 0}));
}

// One template holds many faults. Each must be reported under its own component and field, and
// none may stop the rest of the tree from being built.
TEST_F(TemplateInstantiatorTest, BadFieldsAreWarnedByTemplateAndFieldAndTheRestIsBuilt) {
  ScopedLogCapture capture;
  GameObject* broken = instantiator.Instantiate("Screens/Broken", layer);
  ASSERT_NE(broken, nullptr);
  for (const char* expected : {
           "template 'Screens/Broken': PanelView.title: no object at 'Content/Nope'",
           "template 'Screens/Broken': PanelView.icon: 'Content/Title' has no platform::Image",
           "template 'Screens/Broken': PanelView.slots: expects a list of paths",
           "template 'Screens/Broken': PanelView.kind: cannot read 2.5",
           "template 'Screens/Broken': PanelView.colour: unknown field",
           "template 'Screens/Broken': PanelView.rows: [1].nope: unknown field",
           "template 'Screens/Broken': PanelView.header: count: cannot read \"many\"",
           "unknown component type 'Nonexistent'",
           "node 'Root/Layer/Broken/Content': transform.scale: cannot read [1,2]",
       }) {
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, expected)) << expected;
  }
  PanelView* view = broken->GetComponent<PanelView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->title_, nullptr);
  // 2.5 is not cut down to 2: a value that cannot be read leaves the member at its default.
  EXPECT_EQ(view->kind_, 0);
  // A fault in entry [1] drops the whole list, entry [0] included.
  EXPECT_TRUE(view->rows_.empty());
  GameObject* title = broken->FindChild("Content/Title");
  ASSERT_NE(title, nullptr);
  const Label* label = title->GetComponent<Label>();
  ASSERT_NE(label, nullptr);
  // GetComponent finds the label although it is disabled.
  EXPECT_FALSE(label->IsEnabled());
}

TEST_F(TemplateInstantiatorTest, MalformedNodesAreWarnedAndSkipped) {
  ScopedLogCapture capture;
  // Built without a parent, so the node paths in the warnings start at 'Malformed' and not at
  // 'Root/Layer' as they do for a template placed under the layer.
  GameObject* malformed = instantiator.Instantiate("Screens/Malformed", nullptr);
  ASSERT_NE(malformed, nullptr);
  for (const char* expected : {
           "node 'Malformed': transform must be an object",
           "node 'Malformed': rect must be an object",
           "node 'Malformed': type must be a text, got 7",
           "node 'Malformed': fields must be an object",
           "node 'Malformed': unknown component type ''",
           "node 'Malformed': name must be a text, got 12",
           "node 'Malformed': a child is not an object",
           "node 'Malformed/Fine': children must be a list",
       }) {
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, expected)) << expected;
  }
  EXPECT_NE(malformed->GetComponent<Image>(), nullptr);
  EXPECT_NE(malformed->FindChild("GameObject"), nullptr);
  EXPECT_NE(malformed->FindChild("Fine"), nullptr);
}

TEST_F(TemplateInstantiatorTest, NestedTemplateTakesTheNodesNameAndPlacement) {
  ScopedLogCapture capture;
  GameObject* shell = instantiator.Instantiate("Screens/Shell", nullptr);
  ASSERT_NE(shell, nullptr);
  GameObject* inner = shell->FindChild("Inner");
  ASSERT_NE(inner, nullptr);
  const PanelView* view = inner->GetComponent<PanelView>();
  ASSERT_NE(view, nullptr);
  // A bound title shows that the references of the nested template resolve inside it, although it
  // was built as part of the shell.
  EXPECT_NE(view->title_, nullptr);
  EXPECT_EQ(inner->GetComponent<RectTransform>()->AnchoredPosition(), (Vector2{5, 6}));
  // A node whose template is missing leaves no object behind, and the shell around it is still
  // built.
  EXPECT_EQ(shell->FindChild("Gone"), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "template 'Screens/Missing' not found"));
}

TEST_F(TemplateInstantiatorTest, MissingBrokenRecursiveAndEscapingTemplatesGiveNothing) {
  struct Case {
    const char* path;
    const char* warning;
  };
  // "Screens/../Screens/Panel" would lead back to a template that exists, yet it is refused: the
  // form of the path decides, not the place where it ends up.
  const Case cases[] = {
      {"Screens/Missing", "template 'Screens/Missing' not found"},
      {"Screens/NotJson", "template 'Screens/NotJson' is not valid JSON"},
      {"../fixtures/resources/Screens/Panel", "refused"},
      {"Screens/../Screens/Panel", "refused"},
      {"/etc/passwd", "refused"},
      {"Screens\\Panel", "refused"},
      {"C:/Screens/Panel", "refused"},
      {"Screens//Panel", "refused"},
      {"./Screens/Panel", "refused"},
      {"", "refused"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so a "refused" logged for an earlier path cannot satisfy a
    // later one.
    ScopedLogCapture capture;
    EXPECT_EQ(instantiator.Instantiate(c.path, layer), nullptr) << c.path;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.warning)) << c.path;
  }
  ScopedLogCapture capture;
  // Unlike the cases above, a template that nests itself still gives an object: the depth limit
  // ends the descent and the outer levels are kept.
  EXPECT_NE(instantiator.Instantiate("Screens/Loop", nullptr), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "templates nest deeper than"));
}

TEST_F(TemplateInstantiatorTest, TextAndSettingsAssetsLoadByPath) {
  const auto settings = resources.LoadSettings("Config/Tuning");
  ASSERT_TRUE(settings.has_value());
  EXPECT_DOUBLE_EQ((*settings)["speed"].get<double>(), 7.5);
  // The text comes back as stored, with its final newline.
  EXPECT_EQ(resources.LoadText("Texts/Hello"), "plain text\n");
  ScopedLogCapture capture;
  // The line above loaded this very asset by its plain path, so the failure here comes from the
  // ".." alone.
  EXPECT_FALSE(resources.LoadText("Texts/../Texts/Hello").has_value());
  EXPECT_FALSE(resources.LoadSettings("Config/Missing").has_value());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "settings asset 'Config/Missing' not found"));
}

TEST_F(TemplateInstantiatorTest, SecondRegistrationOfANameIsRefused) {
  ScopedLogCapture capture;
  // The fixture registers only PanelView, so "Image" is known before any test adds it. The refused
  // call still returns a builder that can be chained, but what is added to it must not reach the
  // type already registered.
  registry.Register<PanelView>("Image").Value("kind", &PanelView::kind_);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "component type 'Image' registered twice"));
  const ComponentType* image = registry.Find("Image");
  ASSERT_NE(image, nullptr);
  // "sprite" belongs to the first registration and "kind" to the refused one, so the pair shows
  // which of them was kept.
  EXPECT_TRUE(image->fields.contains("sprite"));
  EXPECT_FALSE(image->fields.contains("kind"));
}

}  // namespace
}  // namespace platform
