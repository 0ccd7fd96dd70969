/*
 * Locks the men under each ice at the start and frees them when its score reaches 0. A collected
 * man takes 1 off every online ice, while a Rainbow takes a computed cut off the buffs it is
 * given. Both paths end in ExitBufData, which takes the ice offline and then unlocks its men.
 */
#include "puzzle/buff/IceBufManager.h"

#include <algorithm>

namespace escape {

void IceBufManager::EnterGame() {
  for (const OnlineBuf& entry : OnlineBufs()) {
    entry.Buf->SetManLocked(Map(), true);
    if (entry.View) {
      entry.View->Enter();
    }
  }
}

void IceBufManager::PerformEffectByRainbowHole(int, int, const std::vector<EscapeScoredBufData*>& bufs) {
  for (const EscapeScoredBufData* buf : bufs) {
    // An ice that has already melted is skipped, even if the list still names it.
    if (FindOnline(buf) != nullptr) {
      UpdateBuf(buf, CalculateDeltaScore(buf->RemainScore()));
    }
  }
}

void IceBufManager::OnHoleCollectManAnimEnd(int, int, int, IEscapeTileContentData&) {
  UpdateAllBuf(1);
}

int IceBufManager::CalculateDeltaScore(int remain_score) {
  // The cut table players know was made with single precision: 0.7 as a double gives 10 -> 4, not 3.
  const float scaled = static_cast<float>(remain_score) * 0.7f;
  const int cut = static_cast<int>(scaled);
  // At 12 the cut is 8 and leaves 4. At 3 a cut of 2 would leave 1, so 1 is returned and 2 remain.
  // At 1 the result is held at 0.
  if (remain_score - cut > 2) {
    return cut;
  }
  return std::max(0, remain_score - 2);
}

void IceBufManager::UpdateAllBuf(int added_score) {
  // ExitBufData erases from the table being walked, so melted ices are gathered first and removed
  // after the loop.
  std::vector<const EscapeScoredBufData*> melted;
  for (const OnlineBuf& entry : OnlineBufs()) {
    entry.Buf->DecreaseScore(added_score);
    if (entry.View) {
      entry.View->DecreaseScore(added_score);
    }
    if (entry.Buf->RemainScore() <= 0) {
      melted.push_back(entry.Buf.get());
    }
  }
  for (const EscapeScoredBufData* buf : melted) {
    if (const OnlineBuf* entry = FindOnline(buf); entry != nullptr && entry->View) {
      entry->View->Exit();
    }
    ExitBufData(buf);
  }
}

void IceBufManager::UpdateBuf(const EscapeScoredBufData* buf, int add_score) {
  const OnlineBuf* entry = FindOnline(buf);
  if (entry == nullptr) {
    return;
  }
  entry->Buf->DecreaseScore(add_score);
  if (entry->View) {
    entry->View->DecreaseScore(add_score);
  }
  if (entry->Buf->RemainScore() <= 0) {
    // The view has to exit first, because ExitBufData erases the element that entry points to.
    if (entry->View) {
      entry->View->Exit();
    }
    ExitBufData(buf);
  }
}

void IceBufManager::ExitBufData(const EscapeScoredBufData* buf) {
  const OnlineBuf entry = TakeOffline(buf);
  if (entry.Buf) {
    entry.Buf->SetManLocked(Map(), false);
  }
}

}  // namespace escape
