#pragma once

namespace escape {

// What the rules read of the player outside the level.
class IEscapePlayerProgress {
 public:
  virtual ~IEscapePlayerProgress() = default;
  // The player's level (GameUser.Level).
  virtual int Level() const = 0;
  // Stores the player's level at once (a won level raises it by one).
  virtual void SetLevel(int level) = 0;
  // True while the prop tutorial runs.
  virtual bool IsPropGuiding() const = 0;
};

}  // namespace escape
