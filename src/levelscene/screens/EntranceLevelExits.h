#pragma once

#include <functional>

#include "levelscene/screens/IEndScreenExits.h"

namespace escape {

// The end screens' transitions through the level flow. Without a home screen a quit restarts the level
// instead, so that the game stays playable.
class EntranceLevelExits final : public IEndScreenExits {
 public:
  // has_home answers whether the flow can open a home screen; empty: it cannot.
  void SetHomeAvailable(std::function<bool()> has_home) { has_home_ = std::move(has_home); }

  bool HasHome() const { return has_home_ && has_home_(); }
  void RestartFromFail() override;
  void RestartFromPause() override;
  void QuitFromFail() override;
  void QuitFromPause() override;
  void QuitFromVictory() override;
  void NextLevelFromVictory(std::function<void()> started) override;

 private:
  std::function<bool()> has_home_;
};

}  // namespace escape
