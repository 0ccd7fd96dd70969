/*
 * Pins down the life of objects and components by stepping a real engine and comparing the journal
 * that recorder components write. Creation and enabling hooks run at once, start hooks wait for a
 * frame, and destruction is only marked when asked for and carried out at the end of the frame.
 * The other tests cover lookup by name, path and type, parenting, and scene changes. Many tests
 * clear the journal after their setup, so that the comparison sees just the hooks of the step
 * under test.
 */
#include "HookRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::HookRecorder;
// Journals are declared before their engine: its shutdown still records destruction hooks.
using Journal = std::vector<std::string>;

struct FrameExpectation {
  std::int64_t frame;
  Journal hooks;
};

// Root A with child B; in frame 2 A's update adds C (a new root) and destroys B; frame 3 sees C start.
TEST(GameObjectTest, HookOrderAcrossFramesWithObjectsAddedAndDestroyedMidFrame) {
  Journal journal;
  Engine engine;
  GameObject& a = engine.CreateObject("A");
  GameObject& b = engine.CreateObject("B", &a);
  auto* recorder_a = a.AddComponent<HookRecorder>(journal, "A");
  b.AddComponent<HookRecorder>(journal, "B");
  // The action runs inside A's own update, so both the creation and the destruction happen while
  // the engine is going through its objects.
  recorder_a->OnFrame(2, [&] {
    engine.CreateObject("C").AddComponent<HookRecorder>(journal, "C");
    b.Destroy();
  });
  // Adding a component runs its creation and enabling hooks inside the call, before any frame;
  // starting is left to the first step.
  EXPECT_EQ(journal, (Journal{"A:create", "A:enable", "B:create", "B:enable"}));

  const std::vector<FrameExpectation> frames = {
      {1, {"A:start", "B:start", "A:update", "B:update", "A:late", "B:late"}},
      {2, {"A:update", "C:create", "C:enable", "A:late", "B:disable", "B:destroy"}},
      {3, {"C:start", "A:update", "C:update", "A:late", "C:late"}},
  };
  // Each phase runs over all objects before the next begins. C, created during frame 2, is enabled
  // at once but gets neither start nor update until frame 3. B, marked before its turn in frame 2,
  // misses update and late update, and its disable and destroy hooks follow A's late update.
  for (const auto& expected : frames) {
    journal.clear();
    engine.Step(0.1);
    EXPECT_EQ(journal, expected.hooks) << "frame " << expected.frame;
  }
}

TEST(GameObjectTest, DestroyingParentTakesChildrenAtEndOfFrameAndHandlesDieOnlyThen) {
  Journal journal;
  Engine engine;
  GameObject& parent = engine.CreateObject("Parent");
  GameObject& child = engine.CreateObject("Child", &parent);
  GameObject& grandchild = engine.CreateObject("Grandchild", &child);
  GameObject& bystander = engine.CreateObject("Bystander");
  auto* trigger = bystander.AddComponent<HookRecorder>(journal, "Bystander");
  parent.AddComponent<HookRecorder>(journal, "Parent");
  grandchild.AddComponent<HookRecorder>(journal, "Grandchild");
  const std::vector<WeakHandle<GameObject>> handles = {parent.Handle(), child.Handle(), grandchild.Handle()};
  // The handle is typed to the base class, so it also shows that a handle to a component dies
  // together with the object that owns it.
  const WeakHandle<Component> component_handle(grandchild.GetComponent<HookRecorder>());
  engine.Step(0.1);

  bool alive_after_destroy_call = false;
  trigger->OnFrame(2, [&] {
    parent.Destroy();
    // Read within the same action: the destroying mark has already reached the grandchild, two
    // levels down, while its object and component handles still resolve.
    alive_after_destroy_call =
        handles[2].IsAlive() && component_handle.IsAlive() && grandchild.IsDestroying();
  });
  journal.clear();
  engine.Step(0.1);

  EXPECT_TRUE(alive_after_destroy_call);
  for (const auto& handle : handles) {
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(handle.Get(), nullptr);
  }
  EXPECT_FALSE(component_handle.IsAlive());
  // A dead handle gives null from Get but throws when it is dereferenced, so a stale use cannot
  // pass unnoticed.
  EXPECT_THROW(handles[0]->Name(), std::logic_error);
  // All disable hooks run before the first destroy hook, and parents come before their descendants
  // in both rounds. Child carries no recorder and so leaves no entry.
  EXPECT_EQ(journal, (Journal{"Bystander:update", "Bystander:late", "Parent:disable", "Grandchild:disable",
                              "Parent:destroy", "Grandchild:destroy"}));
  EXPECT_EQ(engine.ActiveScene().RootCount(), 1u);
}

TEST(GameObjectTest, DestroyedObjectIsNoLongerFoundButStillAliveUntilEndOfFrame) {
  Engine engine;
  GameObject& root = engine.CreateObject("SingletonRoot");
  root.Destroy();
  EXPECT_EQ(engine.Find("SingletonRoot"), nullptr);
  EXPECT_TRUE(root.Handle().IsAlive());
  // The name can be reused in the same frame, because lookups skip an object that is marked for
  // destruction even though it still exists.
  GameObject& replacement = engine.CreateObject("SingletonRoot");
  EXPECT_EQ(engine.Find("SingletonRoot"), &replacement);
  engine.Step(0.1);
  // The end of the frame must remove the marked object and not the newer one of the same name.
  EXPECT_EQ(engine.Find("SingletonRoot"), &replacement);
  EXPECT_EQ(engine.ActiveScene().RootCount(), 1u);
}

TEST(GameObjectTest, FindsByNameAnywhereAndChildrenByPath) {
  Engine engine;
  GameObject& ui = engine.CreateObject("UI");
  GameObject& panel = engine.CreateObject("Panel", &ui);
  GameObject& title = engine.CreateObject("Title", &panel);
  // An inactive object stays findable, both by path and by name, and so do its children.
  panel.SetActive(false);
  title.SetName("Caption");

  struct Case {
    std::string_view path;
    GameObject* expected;
  };
  // Paths start below the object asked and each segment matches direct children only: "Caption"
  // alone fails since it sits under Panel. A renamed object no longer answers to its old name, and
  // an empty path or a trailing slash finds nothing.
  const std::vector<Case> cases = {
      {"Panel", &panel}, {"Panel/Caption", &title}, {"Panel/Title", nullptr}, {"Caption", nullptr},
      {"", nullptr},     {"Panel/", nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui.FindChild(c.path), c.expected) << c.path;
  }
  EXPECT_EQ(engine.Find("Caption"), &title);
  EXPECT_EQ(engine.Find("Missing"), nullptr);
  EXPECT_EQ(title.Path(), "UI/Panel/Caption");
}

TEST(GameObjectTest, ActivityRunsEnableAndDisableHooksDownTheTree) {
  Journal journal;
  Engine engine;
  GameObject& root = engine.CreateObject("Root");
  GameObject& child = engine.CreateObject("Child", &root);
  root.AddComponent<HookRecorder>(journal, "Root");
  auto* child_recorder = child.AddComponent<HookRecorder>(journal, "Child");
  journal.clear();

  root.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  // The child is already inactive through its parent, so switching its component off here records
  // no second disable. Reactivating the root then enables just the root's component, and the
  // child's enable comes from the last call.
  child_recorder->SetEnabled(false);
  root.SetActive(true);
  child_recorder->SetEnabled(true);
  EXPECT_EQ(journal, (Journal{"Root:disable", "Child:disable", "Root:enable", "Child:enable"}));

  journal.clear();
  child_recorder->SetEnabled(false);
  engine.Step(0.1);
  // The child was disabled before its first frame, so it gets no start hook, while the root runs
  // its normal first frame.
  EXPECT_EQ(journal, (Journal{"Child:disable", "Root:start", "Root:update", "Root:late"}));
}

TEST(GameObjectTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
  Journal journal;
  Engine engine;
  GameObject& hidden = engine.CreateObject("Hidden");
  // Hidden is inactive before Item is moved under it, so the disable hook can come from the change
  // of parent alone.
  hidden.SetActive(false);
  GameObject& item = engine.CreateObject("Item");
  item.AddComponent<HookRecorder>(journal, "Item");
  journal.clear();
  item.SetParent(&hidden);
  EXPECT_FALSE(item.ActiveInHierarchy());
  item.SetParent(nullptr);
  EXPECT_TRUE(item.ActiveInHierarchy());
  EXPECT_EQ(journal, (Journal{"Item:disable", "Item:enable"}));
}

// Switches itself off from within its creation hook, before the engine gets to the enabling step
// that normally follows inside the same call.
class DisablesItselfWhenCreated final : public HookRecorder {
 public:
  using HookRecorder::HookRecorder;

 protected:
  void OnCreate() override {
    HookRecorder::OnCreate();
    SetEnabled(false);
  }
};

TEST(GameObjectTest, DisabledInItsCreationHookGetsNoEnableNorDisable) {
  Journal journal;
  Engine engine;
  GameObject& object = engine.CreateObject("Object");
  object.AddComponent<DisablesItselfWhenCreated>(journal, "D");
  engine.Step(0.1);
  object.SetActive(false);
  // Deactivating the object adds no disable hook either: disable is paired with an earlier enable,
  // and this component never had one.
  EXPECT_EQ(journal, (Journal{"D:create"}));
}

TEST(GameObjectTest, FindSearchesRootsBeforeDeeperObjects) {
  Engine engine;
  GameObject& holder = engine.CreateObject("Holder");
  engine.CreateObject("Target", &holder);
  GameObject& root_target = engine.CreateObject("Target");
  // The deeper Target was created first, so a search by age or depth first would return it; the
  // root wins because roots are tried before their descendants.
  EXPECT_EQ(engine.Find("Target"), &root_target);
}

TEST(GameObjectTest, ApplicationFocusAndPauseReachActiveComponents) {
  Journal journal;
  Engine engine;
  engine.CreateObject("On").AddComponent<HookRecorder>(journal, "On");
  GameObject& off = engine.CreateObject("Off");
  off.AddComponent<HookRecorder>(journal, "Off");
  off.SetActive(false);
  journal.clear();
  engine.SetApplicationPaused(true);
  engine.SetApplicationFocus(false);
  // Off is inactive and hears neither event; On gets them in the order of the calls.
  EXPECT_EQ(journal, (Journal{"On:pause", "On:blur"}));
  EXPECT_TRUE(engine.IsApplicationPaused());
}

// A small hierarchy for lookups by type: a search for Base must also find a Derived, but not an
// Other.
struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

TEST(GameObjectTest, GetsComponentsByTypeInParentAndChildren) {
  Engine engine;
  GameObject& root = engine.CreateObject("Root");
  GameObject& middle = engine.CreateObject("Middle", &root);
  GameObject& leaf = engine.CreateObject("Leaf", &middle);
  auto* root_other = root.AddComponent<Other>();
  auto* derived = leaf.AddComponent<Derived>();
  // This makes the leaf inactive in the hierarchy too, although its own flag is still on.
  middle.SetActive(false);

  EXPECT_EQ(leaf.GetComponent<Base>(), derived);
  EXPECT_EQ(leaf.GetComponent<Other>(), nullptr);
  EXPECT_EQ(leaf.GetComponentInParent<Other>(), root_other);
  // Searches through children skip inactive objects unless the argument is true, so the leaf's
  // component is missed here and found on the next line.
  EXPECT_EQ(root.GetComponentInChildren<Base>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Base>(true), derived);
  // Component matches both types: with inactive objects included it finds the root's and the
  // leaf's, without them just the root's.
  EXPECT_EQ(root.GetComponentsInChildren<Component>(true).size(), 2u);
  EXPECT_EQ(root.GetComponentsInChildren<Component>(false).size(), 1u);
}

TEST(GameObjectTest, DestroyedComponentLeavesItsObject) {
  Journal journal;
  Engine engine;
  GameObject& object = engine.CreateObject("Holder");
  auto* recorder = object.AddComponent<HookRecorder>(journal, "R");
  const WeakHandle<Component> handle(recorder);
  recorder->Destroy();
  // Clearing after the destroy call proves that both hooks recorded below ran in the step and not
  // inside that call.
  journal.clear();
  engine.Step(0.1);
  // The component was destroyed before its first frame, so it gets no start or update.
  EXPECT_EQ(journal, (Journal{"R:disable", "R:destroy"}));
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_EQ(object.ComponentCount(), 0u);
  EXPECT_TRUE(object.Handle().IsAlive());
}

TEST(GameObjectTest, ParentingRefusesCycles) {
  Engine engine;
  GameObject& root = engine.CreateObject("Root");
  GameObject& child = engine.CreateObject("Child", &root);
  // Both requests would close a loop, one through the child and one directly. They are ignored
  // without an exception, and the existing links stay as they were.
  root.SetParent(&child);
  root.SetParent(&root);
  EXPECT_EQ(root.Parent(), nullptr);
  EXPECT_EQ(child.Parent(), &root);
  child.SetParent(nullptr);
  // Detaching the child makes it a second root beside the first.
  EXPECT_EQ(engine.ActiveScene().RootCount(), 2u);
}

TEST(GameObjectTest, LoadingSceneKeepsSurvivorsAndDestroysTheRestAtEndOfFrame) {
  Journal journal;
  Engine engine;
  GameObject& keeper = engine.CreateObject("SingletonRoot");
  keeper.SetSurvivesSceneChange(true);
  GameObject& level = engine.CreateObject("Level");
  level.AddComponent<HookRecorder>(journal, "Level");
  const auto level_handle = level.Handle();

  Scene& next = engine.LoadScene("Home");
  EXPECT_EQ(next.Name(), "Home");
  // The survivor moves to the new scene during the load call itself, while Level lives on until
  // the frame ends.
  EXPECT_EQ(next.RootObjects(), (std::vector<GameObject*>{&keeper}));
  EXPECT_TRUE(level_handle.IsAlive());
  engine.Step(0.1);
  EXPECT_FALSE(level_handle.IsAlive());
  EXPECT_EQ(journal.back(), "Level:destroy");
  EXPECT_EQ(engine.Find("SingletonRoot"), &keeper);
}

TEST(GameObjectTest, EngineShutdownRunsDestructionHooks) {
  Journal journal;
  {
    Engine engine;
    engine.CreateObject("Root").AddComponent<HookRecorder>(journal, "Root");
  }
  // The engine has left its scope without a single step, so the destroy hook must come from its
  // shutdown.
  EXPECT_EQ(journal.back(), "Root:destroy");
}

}  // namespace
}  // namespace platform
