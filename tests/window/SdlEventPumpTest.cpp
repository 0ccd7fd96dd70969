/*
 * Feeds hand-made SDL events and scripted replays to the event pump and checks what the engine,
 * the pointer, the back button and a text field make of them. Clicks, focus and pause changes and
 * key handlers write into one shared journal, so a single comparison proves both what happened and
 * in which order. Pointer and key input is followed by an engine step before the journal is read,
 * while focus and pause changes are expected right after they are handled. The resize test stands
 * apart, with a real SDL window in place of the memory surface.
 */
#include "platform/UiTestScene.h"
#include "platform/core/Component.h"
#include "platform/host/InputReplay.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlOffscreenSurface.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/PointerInput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// Writes clicks on its object and the application's focus and pause changes into a journal.
class Recorder : public Component, public IPointerClickHandler {
 public:
  explicit Recorder(Journal& journal) : journal_(journal) {}
  void OnPointerClick(PointerEventData& event) override {
    // The position is in screen pixels from the bottom left, cut to whole numbers so that the
    // journal text can be compared exactly.
    journal_.push_back("click@" + std::to_string(static_cast<int>(event.position.x)) + "," +
                       std::to_string(static_cast<int>(event.position.y)));
  }

 protected:
  void OnApplicationFocus(bool has_focus) override { journal_.push_back(has_focus ? "focus" : "no focus"); }
  void OnApplicationPause(bool paused) override { journal_.push_back(paused ? "paused" : "resumed"); }

 private:
  Journal& journal_;
};

SDL_Event WindowEvent(Uint8 kind) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = kind;
  return event;
}

SDL_Event MouseButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  // Window coordinates, counted from the top as SDL does; the pump turns them into rows from the
  // bottom.
  event.button.x = x;
  event.button.y = y;
  return event;
}

// A 720 x 1280 screen in memory with a button at [100, 200) x [100, 200) in screen pixels, which is window
// rows 1080 to 1180 from the top.
class SdlEventPumpTest : public ::testing::Test {
 protected:
  // The pump is given the surface, engine, pointer and back button, so it is declared after them
  // and the members are set up in that order.
  SdlEventPumpTest()
      : library(SdlLibrary::Open(true)),
        surface(SdlOffscreenSurface::Open(720, 1280)),
        pointer(scene.engine),
        back_button(scene.engine),
        pump(*surface, scene.engine, pointer, back_button) {
    GameObject& layer = scene.AddLayer("Layer", 100);
    recorder =
        scene.AddImage(layer, "Button", {100, 100, 100, 100}).GetGameObject().AddComponent<Recorder>(journal);
    back_button.AddHandler(*recorder, [this] { journal.push_back("back"); });
  }

  void Replay(std::string_view script, std::int64_t frames) {
    std::optional<InputReplay> replay = InputReplay::Parse(script, "test");
    // A script that does not parse fails here and leaves only this helper; the calling test then
    // fails on its journal too.
    ASSERT_TRUE(replay);
    // Frames count from 1, and the events due in a frame go in before its step, so that step
    // already sees them.
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
      for (const ReplayEvent& event : replay->TakeDue(frame)) {
        pump.Replay(event);
      }
      scene.engine.Step(1.0 / 60);
    }
  }

  Journal journal;
  testing::UiTestScene scene;
  std::unique_ptr<SdlLibrary> library;
  std::unique_ptr<SdlOffscreenSurface> surface;
  PointerInput pointer;
  BackButton back_button;
  SdlEventPump pump;
  Recorder* recorder = nullptr;
};

TEST_F(SdlEventPumpTest, AReplayedClickOnTheButtonReachesItsHandlerAndOneBesideItDoesNot) {
  // On a screen 1280 high, row 1130 is y 150 and row 1120 is y 160, both on the button, so the
  // small move between down and up still makes a click. Row 1000 is y 280, above the button's top
  // at 200. Ten frames leave two to spare after the last event.
  Replay(R"([{"frame": 2, "type": "down", "x": 150, "y": 1130},
             {"frame": 3, "type": "move", "x": 160, "y": 1120},
             {"frame": 4, "type": "up", "x": 160, "y": 1120},
             {"frame": 6, "type": "down", "x": 150, "y": 1000},
             {"frame": 7, "type": "up", "x": 150, "y": 1000},
             {"frame": 8, "type": "back"}])",
         10);

  EXPECT_EQ(journal, (Journal{"click@160,160", "back"}));
  // The pointer stays where the second press ended, even though that press hit nothing.
  EXPECT_EQ(pointer.Position(), (Vector2{150, 280}));
}

TEST_F(SdlEventPumpTest, MouseKeysAndWindowEventsBecomeThePhonesInput) {
  pump.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 120, 1170));
  pump.Handle(MouseButton(SDL_MOUSEBUTTONUP, 120, 1170));
  // Pressed and never released: if the right button counted as a touch, the pointer would still be
  // pressed at the end.
  SDL_Event right = MouseButton(SDL_MOUSEBUTTONDOWN, 120, 1170);
  right.button.button = SDL_BUTTON_RIGHT;
  pump.Handle(right);
  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  pump.Handle(escape);
  // A held key sends repeats; they must not go back a second time, so the journal has one "back"
  // for two events.
  escape.key.repeat = 1;
  pump.Handle(escape);
  scene.engine.Step(1.0 / 60);
  // The order a phone would see on leaving the application and coming back; each event must give
  // just its own journal entry.
  for (const Uint8 kind : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                           SDL_WINDOWEVENT_FOCUS_GAINED}) {
    pump.Handle(WindowEvent(kind));
  }

  EXPECT_EQ(journal, (Journal{"click@120,110", "back", "no focus", "paused", "resumed", "focus"}));
  EXPECT_FALSE(pointer.IsPressed());
  EXPECT_FALSE(pump.IsQuitRequested());
}

TEST_F(SdlEventPumpTest, F12PressesTheDeveloperKeyOnlyWhenOneIsSet) {
  SDL_Event f12{};
  f12.type = SDL_KEYDOWN;
  f12.key.keysym.sym = SDLK_F12;
  // No developer key is set yet, so this press is dropped, not kept for later. Of the three F12
  // events only the second counts, as the third is a repeat.
  pump.Handle(f12);
  BackButton developer_key(scene.engine);
  developer_key.AddHandler(*recorder, [this] { journal.push_back("developer"); });
  // The pump gets a bare pointer to a local object, so no F12 may be handled once this test's body
  // has ended.
  pump.SetDeveloperKey(&developer_key);
  pump.Handle(f12);
  f12.key.repeat = 1;
  pump.Handle(f12);
  scene.engine.Step(1.0 / 60);

  EXPECT_EQ(journal, (Journal{"developer"}));
}

TEST_F(SdlEventPumpTest, TypedTextBackspaceAndReturnEditTheFocusedFieldOnly) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "37x");
  // Sent with no field at all, then with one that is not active, and last with the active one;
  // only the last may change the text.
  pump.Handle(text);
  InputField* field = recorder->GetGameObject().AddComponent<InputField>();
  std::vector<std::string> ended;
  field->AddEndEdit([&ended](const std::string& value) { ended.push_back(value); });
  pump.Handle(text);
  EXPECT_EQ(field->Text(), "");
  field->ActivateInputField();
  pump.Handle(text);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  // Takes the "x" off "37x"; Return then ends the edit and hands "37" to the listener once.
  pump.Handle(key);
  key.key.keysym.sym = SDLK_RETURN;
  pump.Handle(key);

  EXPECT_EQ(field->Text(), "37");
  EXPECT_EQ(ended, (std::vector<std::string>{"37"}));
}

TEST_F(SdlEventPumpTest, ClosingTheWindowOrQuittingAsksToQuit) {
  for (const SDL_Event& event : {WindowEvent(SDL_WINDOWEVENT_CLOSE), SDL_Event{SDL_QUIT}}) {
    // A new pump for each event, so that a request left by the first cannot make the second pass.
    SdlEventPump fresh(*surface, scene.engine, pointer, back_button);
    fresh.Handle(event);
    EXPECT_TRUE(fresh.IsQuitRequested());
  }
}

TEST(SdlWindowResizeTest, AResizeUpdatesTheScreenTheSafeAreaAndTheCanvas) {
  const std::unique_ptr<SdlLibrary> library = SdlLibrary::Open(true);
  ASSERT_TRUE(library);
  // The offscreen driver's GL renderer loads the system's GL libraries, which keep what they allocate.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Hints count only for what is created after them, so both are set before the window opens.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const std::unique_ptr<SdlWindow> window = SdlWindow::Open("test", 540, 960);
  ASSERT_TRUE(window);
  testing::UiTestScene scene;
  PointerInput pointer(scene.engine);
  BackButton back_button(scene.engine);
  SdlEventPump pump(*window, scene.engine, pointer, back_button);
  // The device already has the window's width before the first poll.
  EXPECT_EQ(scene.engine.GetDevice().ScreenWidth(), 540);

  SDL_SetWindowSize(&window->Window(), 600, 800);
  // The new size arrives as an event, so the poll must take it in before the step lets the canvas
  // follow.
  pump.Poll();
  scene.engine.Step(1.0 / 60);

  const Device& device = scene.engine.GetDevice();
  EXPECT_EQ(device.ScreenWidth(), 600);
  EXPECT_EQ(device.ScreenHeight(), 800);
  EXPECT_EQ(device.SafeArea(), (Rect{0, 0, 600, 800}));
  const std::array<Vector3, 4> corners = scene.root->GetComponent<RectTransform>()->WorldCorners();
  // Corner 2 is the top right one; with the canvas starting at the origin its position equals the
  // screen's size.
  EXPECT_NEAR(corners[2].x, 600, 1e-9);
  EXPECT_NEAR(corners[2].y, 800, 1e-9);
}

}  // namespace
}  // namespace platform
