#pragma once

namespace platform {
class RandomSource;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeMapMono;
class EscapePathManager;
struct ManJumpAniParam;

// What a man's moves need beyond his view: the tweens that run them, the seeded source of their random draws,
// the tuning, the path search and the map for cell positions. None owned; all alive while a move runs.
struct EscapeManMoveContext {
  platform::TweenManager& Tweens;
  platform::RandomSource& Random;
  const ManJumpAniParam& Param;
  EscapePathManager& Paths;
  EscapeMapMono& Map;
};

}  // namespace escape
