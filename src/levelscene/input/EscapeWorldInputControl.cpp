/*
 * Filters the hits reported by the touch reader and forwards them, each with a fresh id, to the
 * level's two callbacks. Init binds the reader, which from then on keeps a raw pointer to this
 * object, so the destructor has to unbind it. Lock reasons hold back content taps but not
 * environment taps.
 */
#include "levelscene/input/EscapeWorldInputControl.h"

#include "levelscene/input/TouchInputReader.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "platform/core/GameObject.h"

namespace escape {

EscapeWorldInputControl::~EscapeWorldInputControl() {
  // The handle is weak: a reader that went first gives null, and nothing is left to unbind.
  if (TouchInputReader* reader = reader_.Get()) {
    reader->Unbind(*this);
  }
}

void EscapeWorldInputControl::Init(TouchInputReader* reader) {
  disable_reason_.clear();
  interact_enable_ = false;
  if (reader != nullptr) {
    reader_ = platform::WeakHandle<TouchInputReader>(reader);
    reader->Bind(*this);
  }
}

void EscapeWorldInputControl::Release() {
  OnMapContentClick = nullptr;
  OnEnvironmentClick = nullptr;
}

void EscapeWorldInputControl::SetInteractEnable(bool b, const std::string& reason) {
  if (b) {
    // Reasons form a set, not a count: one added twice needs one release. With "a" and "b" held,
    // releasing "a" keeps the input closed and releasing "b" then opens it.
    disable_reason_.erase(reason);
    interact_enable_ = disable_reason_.empty();
  } else {
    disable_reason_.insert(reason);
    interact_enable_ = false;
  }
}

void EscapeWorldInputControl::OnClickMapContent(platform::GameObject& hit) {
  if (!interact_enable_) {
    return;
  }
  AbsEscapeTileContentMono* view = hit.GetComponentInParent<AbsEscapeTileContentMono>();
  if (view == nullptr || !view->ClickEnable()) {
    return;
  }
  const int action_id = NewActionId();
  if (OnMapContentClick) {
    // A copy: the callback may release this control's callbacks.
    const MapContentClick callback = OnMapContentClick;
    callback(action_id, *view);
  }
}

void EscapeWorldInputControl::OnClickEnvironment(platform::GameObject& hit) {
  const int action_id = NewActionId();
  if (OnEnvironmentClick) {
    const EnvironmentClick callback = OnEnvironmentClick;
    callback(action_id, hit);
  }
}

int EscapeWorldInputControl::NewActionId() {
  return click_action_id_generator_++;
}

}  // namespace escape
