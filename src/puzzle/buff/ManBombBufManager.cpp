/*
 * Counts bombs down on hole clicks, drops those with no man of their own left, and holds expired
 * ones ready to explode. Expired bombs leave the online table but stay in cur_remove_dict_ with
 * their views, until StartManBombProcess plays their effect or the views are dismissed. The tiles
 * of bombs removed either way collect in cur_removed_coords_, which GetNeedRemoveCoords hands out
 * as a copy.
 */
#include "puzzle/buff/ManBombBufManager.h"

#include "puzzle/model/EscapeTileContent_Man.h"

namespace escape {

ManBombBufManager::~ManBombBufManager() {
  // In a destructor this call resolves to this class's Release. It also unregisters the listener,
  // so the base destructor has nothing left to remove.
  Release();
}

void ManBombBufManager::Release() {
  EscapeBufManagerImplBase::Release();
  if (current_process_) {
    // Moved out first, so current_process_ is already null if Kill calls back into this object.
    std::shared_ptr<IManBombProcess> process = std::move(current_process_);
    process->Kill();
  }
  DismissHeldViews([](const EscapeScoredBufData&) { return true; });
  cur_remove_dict_.clear();
  cur_removed_coords_.clear();
}

void ManBombBufManager::EnterGame() {
  for (const OnlineBuf& entry : OnlineBufs()) {
    if (entry.View) {
      entry.View->Enter();
    }
  }
}

void ManBombBufManager::OnHoleClicked(int, std::optional<PropType> prop_type) {
  // A click with a prop costs no countdown, but bombs whose men have left are still cleared below.
  if (!prop_type.has_value()) {
    UpdateAllBuf(1);
  }
  // Has to follow the countdown: UpdateAllBuf empties the list of removed tiles, which would lose
  // those added here, and the bombs it has just expired are checked for men at the end of this
  // call.
  RemoveBuf_NoMan();
}

std::vector<TileCoord> ManBombBufManager::GetNeedRemoveCoords() const {
  return cur_removed_coords_;
}

void ManBombBufManager::StartManBombProcess(const std::vector<TileCoord>& coords_to_check,
                                            std::function<void()> on_complete) {
  if (current_process_) {
    std::shared_ptr<IManBombProcess> previous = std::move(current_process_);
    previous->Kill();
  }
  std::shared_ptr<IManBombProcess> process = scene_ != nullptr ? scene_->CreateManBombProcess() : nullptr;
  // With no scene or no process, completion is reported before this method returns and no bomb
  // effect is played.
  if (!process) {
    if (on_complete) {
      on_complete();
    }
    return;
  }
  current_process_ = process;
  process->Init(coords_to_check);
  // The end may come inside Start; the local reference keeps the process alive until Start returns.
  const std::vector<TileCoord> fail_man_coords =
      process->Start([this, ended = process.get(), on_complete = std::move(on_complete)] {
        // Comparing addresses keeps a late end of a replaced process from clearing its successor.
        if (current_process_.get() == ended) {
          current_process_.reset();
        }
        if (on_complete) {
          on_complete();
        }
      });
  PlayManBombFailEffects(fail_man_coords);
}

void ManBombBufManager::UpdateAllBuf(int delta_score) {
  // Views of the previous countdown that neither exploded nor were dismissed go now.
  DismissHeldViews([](const EscapeScoredBufData&) { return true; });
  cur_removed_coords_.clear();
  cur_remove_dict_.clear();
  // RemoveBufData erases from the online table, so the expired bombs are gathered before the first
  // one is removed.
  std::vector<const EscapeScoredBufData*> expired;
  for (const OnlineBuf& entry : OnlineBufs()) {
    entry.Buf->DecreaseScore(delta_score);
    if (entry.View) {
      entry.View->DecreaseScore(delta_score);
    }
    if (entry.Buf->RemainScore() <= 0) {
      expired.push_back(entry.Buf.get());
    }
  }
  for (const EscapeScoredBufData* buf : expired) {
    if (const OnlineBuf* entry = FindOnline(buf)) {
      // Copied before the removal destroys the table's element; the copy keeps the buff and its
      // view for the failure effect.
      cur_remove_dict_.push_back(*entry);
      RemoveBufData(buf);
    }
  }
}

void ManBombBufManager::RemoveBuf_NoMan() {
  std::vector<const EscapeScoredBufData*> defused;
  for (const OnlineBuf& entry : OnlineBufs()) {
    if (!HasOwnManUnder(*entry.Buf)) {
      defused.push_back(entry.Buf.get());
    }
  }
  for (const EscapeScoredBufData* buf : defused) {
    const OnlineBuf* entry = FindOnline(buf);
    if (entry == nullptr) {
      continue;
    }
    // This reference keeps the view usable after RemoveBufData has erased the entry.
    const std::shared_ptr<IEscapeMapBufMono> view = entry->View;
    RemoveBufData(buf);
    if (view) {
      view->Exit();
    }
  }
  // Bombs that ran out after their men had left cannot explode: their views go at once. The others stay held
  // for the failure check of this tap, which blows them up.
  DismissHeldViews([this](const EscapeScoredBufData& buf) { return !HasOwnManUnder(buf); });
}

void ManBombBufManager::RemoveBufData(const EscapeScoredBufData* buf) {
  const OnlineBuf entry = TakeOffline(buf);
  if (!entry.Buf) {
    return;
  }
  for (const TileCoord& cover : entry.Buf->Covers()) {
    if (std::find(cur_removed_coords_.begin(), cur_removed_coords_.end(), cover) ==
        cur_removed_coords_.end()) {
      cur_removed_coords_.push_back(cover);
    }
  }
}

void ManBombBufManager::PlayManBombFailEffects(const std::vector<TileCoord>& coords_to_check) {
  for (OnlineBuf& entry : cur_remove_dict_) {
    if (!entry.View) {
      continue;
    }
    const auto& covers = entry.Buf->Covers();
    // One shared tile is enough: a bomb over (1,1) and (2,1) explodes when the list holds only
    // (2,1).
    const bool hit =
        std::any_of(coords_to_check.begin(), coords_to_check.end(), [&covers](const TileCoord& coord) {
          return std::find(covers.begin(), covers.end(), coord) != covers.end();
        });
    if (hit) {
      // Moving the view out leaves the entry without one, so a later dismissal cannot exit it
      // again. The callback's own copy keeps the view alive until it has run.
      const std::shared_ptr<IEscapeMapBufMono> view = std::move(entry.View);
      view->PlayBombEffect([view] { view->Exit(); });
    }
  }
}

// Men who came from an entrance do not count, so a bomb with only such men, other content or empty
// tiles under it is treated as defused.
bool ManBombBufManager::HasOwnManUnder(const EscapeScoredBufData& buf) const {
  for (const TileCoord& cover : buf.Covers()) {
    const EscapeTileData* tile = Map().TileDict().TryGetValue(cover);
    const IEscapeTileContentData* content = tile != nullptr ? tile->ContentData() : nullptr;
    if (content != nullptr && content->GetContentType() == MapElementType::Man &&
        !static_cast<const EscapeTileContent_Man*>(content)->IsFromEntrance()) {
      return true;
    }
  }
  return false;
}

void ManBombBufManager::DismissHeldViews(const std::function<bool(const EscapeScoredBufData&)>& pred) {
  for (OnlineBuf& entry : cur_remove_dict_) {
    if (entry.View && pred(*entry.Buf)) {
      // Taking the view out of the entry means it exits once, however often this runs. The entry
      // itself stays until the next countdown or Release.
      std::shared_ptr<IEscapeMapBufMono> view = std::move(entry.View);
      view->Exit();
    }
  }
}

}  // namespace escape
