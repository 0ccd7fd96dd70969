#pragma once

#include "platform/host/InputReplay.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerEventKind.h"

#include <SDL2/SDL.h>

namespace platform {

class BackButton;
class InputField;
class Engine;
class PointerInput;
class SdlRenderTarget;

// Turns SDL's events into the phone's: the left mouse button and its motion become the single pointer, Escape
// (and the Android back key) the back button, typed text, Backspace and Return the focused input field, focus
// and minimising the engine's focus and pause hooks, and a size change the device's screen size and safe area
// (the whole screen). A close asks the app to quit. Input reaches the engine in the next frame. Replayed
// events take the same way as the mouse's.
class SdlEventPump {
 public:
  // Sets the device's screen to the target's size at once. Everything must outlive this object.
  SdlEventPump(SdlRenderTarget& target, Engine& engine, PointerInput& pointer, BackButton& back_button);

  // Handles every event waiting; call between frames.
  void Poll();
  void Handle(const SDL_Event& event);
  void Replay(const ReplayEvent& event);
  bool IsQuitRequested() const { return quit_requested_; }
  // F12 presses this key queue; without one F12 does nothing.
  void SetDeveloperKey(BackButton* developer_key) { developer_key_ = developer_key; }

 private:
  void HandleWindowEvent(const SDL_WindowEvent& event);
  static void EditField(InputField& field, SDL_Keycode key);
  void Point(PointerEventKind kind, Vector2 window_point);
  void FollowScreenSize();

  SdlRenderTarget& target_;
  Engine& engine_;
  PointerInput& pointer_;
  BackButton& back_button_;
  BackButton* developer_key_ = nullptr;
  bool quit_requested_ = false;
};

}  // namespace platform
