/*
 * Builds the sequence in which an entrance's prepared men pop out onto the map. Build takes the
 * prepared views from the entrance and pairs them by position with the man ids; CreateManMono
 * attaches each fitting view or replaces it. The men's tweens are joined to play together, surplus
 * views are destroyed, and the entrance plays its own pop-out last.
 */
#include "levelscene/processes/EntranceSpawnProcess.h"

#include "levelscene/views/EscapeEntranceMono.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "puzzle/model/EscapeDataManager.h"

namespace escape {

std::shared_ptr<platform::Sequence> EntranceSpawnProcess::Build() {
  EscapeMapMono* map = scene_.World.Map;
  auto* entrance =
      map != nullptr ? dynamic_cast<EscapeEntranceMono*>(map->FindContent(entrance_id_)) : nullptr;
  if (entrance == nullptr) {
    platform::Log::Error("EntranceSpawnProcess: entrance ", entrance_id_, " has no view");
    return nullptr;
  }
  const std::vector<EscapeManMono*> preloaded = entrance->PopoutPreloadedMan();
  const platform::Vector3 entrance_position = entrance->GetTransform().Position();
  auto sequence = scene_.Tweens.CreateSequence();
  for (std::size_t i = 0; i < man_ids_.size(); ++i) {
    // With two ids and one prepared view, the second man gets null here and a fresh view is
    // created for him.
    EscapeManMono* man = CreateManMono(man_ids_[i], i < preloaded.size() ? preloaded[i] : nullptr);
    if (man != nullptr) {
      sequence->Join(man->PlayPopFromEntrance(scene_.Tweens, *map, entrance_position));
    }
  }
  // With three views and two ids, the view at index 2 is released: it was taken from the entrance
  // and never attached to the map.
  for (std::size_t i = man_ids_.size(); i < preloaded.size(); ++i) {
    preloaded[i]->OnRelease();
    preloaded[i]->GetGameObject().Destroy();
  }
  // Comes after the old batch has been taken out, because this call prepares the next one.
  entrance->PlayPopOut();
  return sequence;
}

EscapeManMono* EntranceSpawnProcess::CreateManMono(int man_id, EscapeManMono* preloaded) {
  EscapeMapMono& map = *scene_.World.Map;
  if (preloaded != nullptr && preloaded->GetContentId() == man_id) {
    map.RuntimeAttachPreloadedContentMono(preloaded);
    preloaded->GetTransform().SetLocalEulerAngles({0, 0, 0});
    preloaded->SetClickEnable(true, EscapeEntranceMono::kWaitingReason);
    return preloaded;
  }
  platform::Log::Error("EntranceSpawnProcess: logic err: the entrance had not prepared man ", man_id);
  // The mismatched view is destroyed here because the surplus loop in Build starts past its index.
  if (preloaded != nullptr) {
    preloaded->OnRelease();
    preloaded->GetGameObject().Destroy();
  }
  const EscapeDataManager* data = EscapeDataManager::Instance();
  const IEscapeTileContentData* record = data != nullptr ? data->MapData().FindContent(man_id) : nullptr;
  // Null when the man has no record or the created view is of another kind; Build then leaves him
  // out of the sequence.
  return record != nullptr ? dynamic_cast<EscapeManMono*>(map.RuntimeCreateContentMono(*record)) : nullptr;
}

}  // namespace escape
