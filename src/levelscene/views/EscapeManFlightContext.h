#pragma once

namespace platform {
class RandomSource;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeMapMono;
struct ManJumpAniParam;

// What a man's carrier and box flights need: the tweens that run them, the source of their random draws,
// the tuning, the map that lets a man go once he lands in a box (null when there is none) and the map's
// fitted scale. None owned; all alive while a flight runs.
struct EscapeManFlightContext {
  platform::TweenManager& Tweens;
  platform::RandomSource& Random;
  const ManJumpAniParam& Param;
  EscapeMapMono* Map = nullptr;
  double MapAdaptScale = 1;
};

}  // namespace escape
