#pragma once

namespace platform {

struct GameHost;

// The game as the host runs it: Setup once before the first frame, Shutdown once after the last one (when
// the window closed or the frame count ran out), while the engine and every service still exist. Shutdown is
// where the game saves what must survive the run.
class IGameEntry {
 public:
  virtual ~IGameEntry() = default;
  virtual void Setup(GameHost& host) = 0;
  virtual void Shutdown() = 0;
};

}  // namespace platform
