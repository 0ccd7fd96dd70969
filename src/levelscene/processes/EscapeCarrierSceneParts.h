#pragma once

#include "levelscene/views/EscapeManFlightContext.h"

namespace platform {
class RandomSource;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeSceneResLoader;
class EscapeWorldZoneMono;

// What the carrier and turn-out processes draw with; none owned, all alive while the level's processes are.
struct EscapeCarrierSceneParts {
  EscapeWorldZoneMono& World;
  EscapeSceneResLoader& Loader;
  platform::TweenManager& Tweens;
  platform::RandomSource& Random;

  // What the men's flights of these processes use.
  EscapeManFlightContext Flights() const;
};

}  // namespace escape
