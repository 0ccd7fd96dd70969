#include "levelscene/processes/EscapeCarrierSceneParts.h"

#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/EscapeWorldZoneMono.h"

namespace escape {

// Built afresh on each call, so the adapt scale is the one in force when flights are requested.
EscapeManFlightContext EscapeCarrierSceneParts::Flights() const {
  return {Tweens, Random, Loader.JumpParam(), World.Map, World.MapAdaptScale()};
}

}  // namespace escape
