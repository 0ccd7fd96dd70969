/*
 * Drains SDL's event queue and passes each event on to the pointer, the back button, the focused
 * field or the engine. Poll feeds Handle, while Replay joins further down at Point and Press, so
 * recorded and real input share the conversion from window to screen coordinates. A quit is only
 * remembered in a flag, which the caller has to read through IsQuitRequested.
 */
#include "platform/sdl/SdlEventPump.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlRenderTarget.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerInput.h"

namespace platform {

SdlEventPump::SdlEventPump(SdlRenderTarget& target, Engine& engine, PointerInput& pointer,
                           BackButton& back_button)
    : target_(target), engine_(engine), pointer_(pointer), back_button_(back_button) {
  // A size event arrives only when the size changes, so the starting size is read here.
  FollowScreenSize();
}

void SdlEventPump::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    Handle(event);
  }
}

void SdlEventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Poll does not stop at a quit: events behind it in the queue are still handled.
      quit_requested_ = true;
      return;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A touch screen's finger arrives as the left button too (SDL's mouse emulation).
      if (event.button.button == SDL_BUTTON_LEFT) {
        Point(event.type == SDL_MOUSEBUTTONDOWN ? PointerEventKind::Down : PointerEventKind::Up,
              {static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
      }
      return;
    case SDL_MOUSEMOTION:
      Point(PointerEventKind::Move,
            {static_cast<double>(event.motion.x), static_cast<double>(event.motion.y)});
      return;
    case SDL_KEYDOWN:
      // A held key counts once, so holding Escape goes back one step, and holding Backspace
      // deletes once.
      if (event.key.repeat != 0) {
        return;
      }
      // These keys are tested before the field, so Escape works while text is being edited. F12
      // without a developer key falls through to the field, where EditField ignores it.
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        back_button_.Press();
      } else if (event.key.keysym.sym == SDLK_F12 && developer_key_ != nullptr) {
        developer_key_->Press();
      } else if (InputField* field = InputField::Focused(engine_)) {
        EditField(*field, event.key.keysym.sym);
      }
      return;
    case SDL_TEXTINPUT:
      // SDL sends typed characters as text events beside the key events. Inserting them only here
      // keeps a letter from being entered twice; EditField handles just the keys that edit or
      // submit.
      if (InputField* field = InputField::Focused(engine_)) {
        field->InsertText(event.text.text);
      }
      return;
    default:
      return;
  }
}

void SdlEventPump::EditField(InputField& field, SDL_Keycode key) {
  if (key == SDLK_BACKSPACE) {
    field.DeleteBackward();
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    field.Submit();
  }
}

void SdlEventPump::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    // SDL sends this for a change made by the program as well as by the user, unlike its plain
    // resized event.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      FollowScreenSize();
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine_.SetApplicationFocus(true);
      return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      engine_.SetApplicationFocus(false);
      return;
    case SDL_WINDOWEVENT_MINIMIZED:
      engine_.SetApplicationPaused(true);
      return;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      // A window can send both events on its return, and SHOWN also comes when it first opens; the
      // check lets only a paused engine resume, and only once.
      if (engine_.IsApplicationPaused()) {
        engine_.SetApplicationPaused(false);
      }
      return;
    // SDL adds SDL_QUIT only when the last window closes, so closing this one is taken as a quit
    // in its own right.
    case SDL_WINDOWEVENT_CLOSE:
      quit_requested_ = true;
      return;
    default:
      return;
  }
}

void SdlEventPump::Replay(const ReplayEvent& event) {
  switch (event.kind) {
    case ReplayEventKind::Down:
      Point(PointerEventKind::Down, event.window_point);
      return;
    case ReplayEventKind::Up:
      Point(PointerEventKind::Up, event.window_point);
      return;
    case ReplayEventKind::Move:
      Point(PointerEventKind::Move, event.window_point);
      return;
    case ReplayEventKind::Back:
      back_button_.Press();
      return;
    case ReplayEventKind::Developer:
      // As with F12 in Handle, the event is dropped when no developer key is set.
      if (developer_key_ != nullptr) {
        developer_key_->Press();
      }
      return;
  }
}

void SdlEventPump::Point(PointerEventKind kind, Vector2 window_point) {
  pointer_.Enqueue(kind, target_.WindowToScreen(window_point));
}

void SdlEventPump::FollowScreenSize() {
  const SdlRenderTarget::PixelSize size = target_.OutputSize();
  Device& device = engine_.GetDevice();
  // An unchanged size leaves the safe area alone and writes no log line.
  if (size.width == device.ScreenWidth() && size.height == device.ScreenHeight()) {
    return;
  }
  device.SetScreenSize(size.width, size.height);
  // The safe area is reset with each new size: 1280x720 gives the rectangle from 0, 0 with that
  // width and height.
  device.SetSafeArea({0, 0, static_cast<double>(size.width), static_cast<double>(size.height)});
  Log::Info("screen ", size.width, "x", size.height);
}

}  // namespace platform
