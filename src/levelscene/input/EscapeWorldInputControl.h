#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/core/WeakHandle.h"

namespace platform {
class GameObject;
}

namespace escape {

class AbsEscapeTileContentMono;
class TouchInputReader;

// One per loaded level: turns the reader's hits into click actions with fresh ids while no lock reason is
// held. Born closed (InteractEnable false with an empty reason set): releasing any reason opens it.
class EscapeWorldInputControl {
 public:
  using MapContentClick = std::function<void(int, AbsEscapeTileContentMono&)>;
  using EnvironmentClick = std::function<void(int, platform::GameObject&)>;

  EscapeWorldInputControl() = default;
  ~EscapeWorldInputControl();
  EscapeWorldInputControl(const EscapeWorldInputControl&) = delete;
  EscapeWorldInputControl& operator=(const EscapeWorldInputControl&) = delete;

  // A new empty reason set; binds the reader (may be null: a level without touch input).
  void Init(TouchInputReader* reader);
  // Drops both callbacks; the reader stays bound and its hits reach no one.
  void Release();
  void SetInteractEnable(bool b, const std::string& reason);
  bool InteractEnable() const { return interact_enable_; }
  const std::set<std::string>& DisableReasons() const { return disable_reason_; }

  // Refused while closed or when the hit has no content view accepting taps (no id is used then).
  void OnClickMapContent(platform::GameObject& hit);
  // Not subject to the lock; always uses an id.
  void OnClickEnvironment(platform::GameObject& hit);
  // Process-wide: ids keep rising across levels and are never reused.
  static int NewActionId();

  MapContentClick OnMapContentClick;
  EnvironmentClick OnEnvironmentClick;

 private:
  inline static int click_action_id_generator_ = 1;

  bool interact_enable_ = false;
  std::set<std::string> disable_reason_;
  platform::WeakHandle<TouchInputReader> reader_;
};

}  // namespace escape
