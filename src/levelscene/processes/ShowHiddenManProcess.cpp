/*
 * Reveals a group of men together by joining each man's own animation into one sequence; men
 * without a view are left out.
 */
#include "levelscene/processes/ShowHiddenManProcess.h"

#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace escape {

std::shared_ptr<platform::Sequence> ShowHiddenManProcess::Build() {
  auto sequence = scene_.Tweens.CreateSequence();
  EscapeMapMono* map = scene_.World.Map;
  for (const int man_id : man_ids_) {
    auto* man = map != nullptr ? dynamic_cast<EscapeManMono*>(map->FindContent(man_id)) : nullptr;
    if (man != nullptr) {
      sequence->Join(man->PlayUnHiddenSequence(scene_.Tweens));
    }
  }
  // With no views found this is an empty sequence, not null, so Start hooks its completion instead
  // of finishing at once.
  return sequence;
}

}  // namespace escape
