/*
 * Feeds scripted pointer events into PointerInput and checks which handlers hear of them, in what
 * order and at which position. Events wait in a queue until the engine steps to their frame; then
 * the object under the pointer, or an ancestor with a handler, receives them. Recorders write what
 * they hear into one shared journal, which the tests compare as a whole, so missing, extra and
 * misordered calls all show up. The scene is a button inside a panel inside a layer.
 */
#include "UiTestScene.h"
#include "platform/ui/PointerDispatch.h"
#include "platform/ui/PointerInput.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

using testing::UiTestScene;
using Journal = std::vector<std::string>;

// Implements the four handler interfaces at once, so an unexpected kind of event would also leave
// a line in the journal.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerCancelHandler {
 public:
  PointerRecorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void OnPointerDown(PointerEventData& event) override { Record("down", event); }
  void OnPointerUp(PointerEventData& event) override { Record("up", event); }
  void OnPointerClick(PointerEventData& event) override { Record("click", event); }
  void OnPointerCancel(PointerEventData& event) override { Record("cancel", event); }

 private:
  void Record(const char* kind, const PointerEventData& event) {
    // Gives lines such as "button:down@150". The x position is cut to a whole number, which keeps
    // the expected text free of decimals.
    journal_.push_back(label_ + ":" + kind + "@" + std::to_string(static_cast<int>(event.position.x)));
  }

  Journal& journal_;
  std::string label_;
};

// Forwards its press to an enclosing handler, as a button inside a scroll view does.
class ForwardingButton : public Component, public IPointerDownHandler {
 public:
  explicit ForwardingButton(Journal& journal) : journal_(journal) {}
  void OnPointerDown(PointerEventData& event) override {
    journal_.push_back("button:down");
    // Forwarding starts above the object passed in. If it began at the button itself, this handler
    // would be called again without end.
    PointerDispatch::ForwardPointerDown(GetGameObject(), event);
  }

 private:
  Journal& journal_;
};

class ThrowingHandler : public Component, public IPointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override { throw std::runtime_error("bad press"); }
};

class PointerInputTest : public ::testing::Test {
 protected:
  PointerInputTest() : input(scene.engine) {
    layer = &scene.AddLayer("Layer", 140);
    panel = &scene.AddImage(*layer, "Panel", {0, 0, 400, 400}).GetGameObject();
    button = &scene.AddImage(*panel, "Button", {100, 100, 100, 100}).GetGameObject();
  }

  void Tap(Vector2 down, Vector2 up, std::int64_t frame) {
    // The release is queued one frame after the press, so a tap needs two steps to play out.
    input.Enqueue(PointerEventKind::Down, down, frame);
    input.Enqueue(PointerEventKind::Up, up, frame + 1);
  }

  void StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
      scene.engine.Step(0.016);
    }
  }

  UiTestScene scene;
  // Declared after the scene because it is constructed from the scene's engine, and therefore also
  // destroyed before it.
  PointerInput input;
  GameObject* layer = nullptr;
  GameObject* panel = nullptr;
  GameObject* button = nullptr;
  Journal journal;
};

TEST_F(PointerInputTest, ScriptedTapDeliversDownUpAndClickOnItsFrames) {
  button->AddComponent<PointerRecorder>(journal, "button");
  Tap({150, 150}, {160, 150}, 2);
  // The tap starts on frame 2, so the first step must leave the journal empty. The press arrives
  // with the second step, the release and click with the third.
  scene.engine.Step(0.016);
  EXPECT_TRUE(journal.empty());
  scene.engine.Step(0.016);
  EXPECT_EQ(journal, (Journal{"button:down@150"}));
  EXPECT_TRUE(input.IsPressed());
  scene.engine.Step(0.016);
  EXPECT_EQ(journal, (Journal{"button:down@150", "button:up@160", "button:click@160"}));
  EXPECT_EQ(input.PendingCount(), 0u);
}

TEST_F(PointerInputTest, PressOnAChildWithoutHandlerGoesToTheNearestAncestor) {
  panel->AddComponent<PointerRecorder>(journal, "panel");
  Tap({150, 150}, {150, 150}, 1);
  StepFrames(2);
  EXPECT_EQ(journal, (Journal{"panel:down@150", "panel:up@150", "panel:click@150"}));
}

TEST_F(PointerInputTest, ReleaseElsewhereGoesToThePressTargetWithoutClick) {
  button->AddComponent<PointerRecorder>(journal, "button");
  panel->AddComponent<PointerRecorder>(journal, "panel");
  // The point (350, 350) lies outside the button but inside the panel. The release still goes to
  // the button, where the press began, and neither object gets a click.
  Tap({150, 150}, {350, 350}, 1);
  StepFrames(2);
  EXPECT_EQ(journal, (Journal{"button:down@150", "button:up@350"}));
}

TEST_F(PointerInputTest, CancelEndsThePressWithoutReleaseOrClick) {
  button->AddComponent<PointerRecorder>(journal, "button");
  input.Enqueue(PointerEventKind::Down, {150, 150}, 1);
  input.Enqueue(PointerEventKind::Cancel, {150, 150}, 2);
  // The cancel on frame 2 has already ended the press, so this release finds no target and leaves
  // no line.
  input.Enqueue(PointerEventKind::Up, {150, 150}, 3);
  StepFrames(3);
  EXPECT_EQ(journal, (Journal{"button:down@150", "button:cancel@150"}));
}

TEST_F(PointerInputTest, MovesOnlyCarryThePointerAlong) {
  button->AddComponent<PointerRecorder>(journal, "button");
  input.Enqueue(PointerEventKind::Move, {120, 150}, 1);
  input.Enqueue(PointerEventKind::Down, {150, 150}, 2);
  input.Enqueue(PointerEventKind::Move, {170, 150}, 3);
  // The cancel carries (0, 0), yet the handler sees x 170 and the pointer stays there: a cancel
  // uses the last known position instead of its own.
  input.Enqueue(PointerEventKind::Cancel, {0, 0}, 4);
  StepFrames(1);
  EXPECT_EQ(input.Position(), (Vector2{120, 150}));
  StepFrames(3);
  EXPECT_EQ(journal, (Journal{"button:down@150", "button:cancel@170"}));
  EXPECT_EQ(input.Position(), (Vector2{170, 150}));
}

TEST_F(PointerInputTest, ForwardedPressReachesTheEnclosingHandler) {
  button->AddComponent<ForwardingButton>(journal);
  panel->AddComponent<PointerRecorder>(journal, "scroll");
  input.Enqueue(PointerEventKind::Down, {150, 150}, 1);
  StepFrames(1);
  EXPECT_EQ(journal, (Journal{"button:down", "scroll:down@150"}));
}

TEST_F(PointerInputTest, DisabledHandlerIsSkippedAndAThrowingOneIsLogged) {
  button->AddComponent<PointerRecorder>(journal, "button")->SetEnabled(false);
  // Added before the recorder on the same object, to show that an exception from one handler is
  // logged and does not keep the next one from the press, or the tap from its click.
  panel->AddComponent<ThrowingHandler>();
  panel->AddComponent<PointerRecorder>(journal, "panel");
  ScopedLogCapture capture;
  Tap({150, 150}, {150, 150}, 1);
  StepFrames(2);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad press"));
  EXPECT_EQ(journal, (Journal{"panel:down@150", "panel:up@150", "panel:click@150"}));
}

TEST_F(PointerInputTest, PressTargetDestroyedBeforeReleaseGetsNothing) {
  button->AddComponent<PointerRecorder>(journal, "button");
  input.Enqueue(PointerEventKind::Down, {150, 150}, 1);
  StepFrames(1);
  button->Destroy();
  // Queued without a frame number, so it is delivered by the next step. The target is gone by
  // then, but the release must still clear the pressed state.
  input.Enqueue(PointerEventKind::Up, {150, 150});
  StepFrames(1);
  EXPECT_EQ(journal, (Journal{"button:down@150"}));
  EXPECT_FALSE(input.IsPressed());
}

}  // namespace
}  // namespace platform
