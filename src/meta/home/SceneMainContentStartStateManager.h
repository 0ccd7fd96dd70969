#pragma once

#include "framework/Singleton.h"

namespace escape {

// Start flags of the home page that outlive it: set by screens before they return home, read by entrances,
// cleared when the start-of-home chain completes.
class SceneMainContentStartStateManager final : public Singleton<SceneMainContentStartStateManager> {
 public:
  bool IsVictoryPopupShowed() const { return is_victory_popup_showed_; }
  void SetVictoryPopupShowed(bool showed) { is_victory_popup_showed_ = showed; }
  void ResetAll() { is_victory_popup_showed_ = false; }

 private:
  friend class Singleton<SceneMainContentStartStateManager>;
  SceneMainContentStartStateManager() = default;

  bool is_victory_popup_showed_ = false;
};

}  // namespace escape
