#pragma once

namespace escape {

// What the rules read of the player outside the level.
class IEscapePlayerProgress {
 public:
  virtual ~IEscapePlayerProgress() = default;
  // The player's level (GameUser.Level).
  virtual int Level() const = 0;
  // Raises the player's level past the won level at once, stored in one step with the won level's reward
  // falling due, so a killed process loses neither.
  virtual void WinLevel(int won_level) = 0;
  // True while the prop tutorial runs.
  virtual bool IsPropGuiding() const = 0;
};

}  // namespace escape
