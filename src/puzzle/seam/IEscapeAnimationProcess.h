#pragma once

namespace escape {

// An animation of the level scene started by a rule service. Its end callbacks run exactly once, on a later
// frame or inside its own start, and never after Kill. The rules may release the process from inside one of
// its own callbacks: an implementation keeps itself alive until its callback has returned.
class IEscapeAnimationProcess {
 public:
  virtual ~IEscapeAnimationProcess() = default;
  // Stops the animation and drops its callbacks; harmless when repeated or after the end.
  virtual void Kill() = 0;
};

}  // namespace escape
