/*
 * Finds the men on a list of cells, plays a throw-off effect on each and reports the end when the
 * last effect completes. Init must come before Start, as it sets the cells and clears the men and
 * the completed flag of an earlier run. Start collects views from the board data and map, and
 * returns the cells where it found one. Each effect's completion raises finished_ until it equals
 * the number of men, and completed_ lets either Complete or Kill take effect, whichever comes
 * first.
 */
#include "levelscene/processes/ManBombProcess.h"

#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "puzzle/model/EscapeDataManager.h"

namespace escape {

void ManBombProcess::Init(const std::vector<TileCoord>& coords_to_check) {
  coords_ = coords_to_check;
  men_.clear();
  completed_ = false;
}

std::vector<TileCoord> ManBombProcess::Start(std::function<void()> on_end) {
  on_end_ = std::move(on_end);
  std::vector<TileCoord> exploded;
  const EscapeDataManager* data = EscapeDataManager::Instance();
  EscapeMapMono* map = scene_.World.Map;
  for (const TileCoord& coord : coords_) {
    const EscapeTileData* tile = data != nullptr ? data->MapData().TileDict().TryGetValue(coord) : nullptr;
    const IEscapeTileContentData* content = tile != nullptr ? tile->ContentData() : nullptr;
    if (content == nullptr || content->GetContentType() != MapElementType::Man || map == nullptr) {
      continue;
    }
    if (auto* man = dynamic_cast<EscapeManMono*>(map->FindContent(content->GetContentId()))) {
      // Kept as a weak handle, since the view may be destroyed while the effects run.
      men_.push_back(man->GetGameObject().Handle());
      exploded.push_back(coord);
    }
  }
  // With no men found, on_end runs in here, before the caller has the returned list.
  PlayManBombFailEffects();
  return exploded;
}

void ManBombProcess::PlayManBombFailEffects() {
  if (men_.empty()) {
    Complete();
    return;
  }
  effects_.clear();
  finished_ = 0;
  std::weak_ptr<ManBombProcess> self = weak_from_this();
  for (const auto& handle : men_) {
    platform::GameObject* object = handle.Get();
    auto* man = object != nullptr ? object->GetComponent<EscapeManMono>() : nullptr;
    if (man == nullptr) {
      // A man whose view is gone counts as finished, or the total could not be reached: with three
      // men and one gone, finished_ starts from 1 and two landings bring it to 3.
      ++finished_;
      continue;
    }
    auto effect = man->PlayManBombFailEffect(scene_.Tweens, scene_.Random);
    effect->OnComplete([self] {
      if (auto process = self.lock(); process != nullptr && ++process->finished_ == process->men_.size()) {
        process->Complete();
      }
    });
    effects_.push_back(std::move(effect));
  }
  // Covers the case where no man had a view left: no effect exists then to call Complete.
  if (finished_ == men_.size()) {
    Complete();
  }
}

void ManBombProcess::Complete() {
  if (completed_) {
    return;
  }
  completed_ = true;
  // on_end may drop the last outside reference to this process; this one keeps it alive until the
  // call returns.
  const auto keep_alive = weak_from_this().lock();
  if (std::function<void()> on_end = std::move(on_end_)) {
    on_end_ = nullptr;
    on_end();
  }
}

void ManBombProcess::Kill() {
  if (completed_) {
    return;
  }
  // Set before the effects are killed, so a completion raised by that finds the process closed.
  completed_ = true;
  on_end_ = nullptr;
  // Moved to a local, so nothing called back during the loop can change the list being walked.
  auto effects = std::move(effects_);
  effects_.clear();
  for (const auto& effect : effects) {
    effect->Kill();
  }
  // The effect sequences are not all that may move a man, so tweens on his transform are killed as
  // well.
  for (const auto& handle : men_) {
    if (platform::GameObject* man = handle.Get()) {
      platform::TransformTweens(scene_.Tweens, man->GetTransform()).Kill();
    }
  }
}

}  // namespace escape
