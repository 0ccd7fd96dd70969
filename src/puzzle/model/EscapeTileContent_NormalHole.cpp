/*
 * Counts men into a hole that may carry a second layer, and derives what capacity is left. While
 * the layer is active, its own men go into collected_count_ through UpdateSecondLayerHoleIfNeed,
 * and men of the hole's colour are held back in a separate count. DestroySecondLayerWithLimitOver
 * merges the two, after which UpdateLimitCountIfNeed adds directly. The caller picks the right
 * update method, since only the layer's one checks that the layer is active. A Destroyed hole
 * counts nobody.
 */
#include "puzzle/model/EscapeTileContent_NormalHole.h"

#include <algorithm>

namespace escape {

void EscapeTileContent_NormalHole::Init(int color_id, const MapElementProperty& property,
                                        std::vector<TileCoord> covers) {
  SetCovers(std::move(covers));
  color_id_ = color_id;
  limit_count_ = property.Limit;
  is_locked_ = property.HasLock;
  key_color_id_ = property.LockKeyColorId;
  bomb_limit_ = property.BombLimit;
  ice_limit_ = property.IceLimit;
  // Counts down separately from ice_limit_, which keeps the configured value; a negative limit
  // starts unlocked.
  ice_lock_remain_ = std::max(property.IceLimit, 0);
  multi_color_id_ = property.HoleMultiColorId;
  second_layer_ = SecondLayerInHole(property.Value2, property.Limit2);
  collected_count_ = 0;
  collected_count_before_second_layer_unlock_ = 0;
  click_hole_valid_ = 0;
}

void EscapeTileContent_NormalHole::DecreaseIceLock(int count) {
  ice_lock_remain_ = std::max(ice_lock_remain_ - count, 0);
}

int EscapeTileContent_NormalHole::RemainLimitCount() const {
  if (limit_count_ <= 0) {
    return 0;
  }
  // A limit of 8 plus a layer of 4 with 6 collected leaves 6. Held-back men are not subtracted
  // until they are merged.
  return limit_count_ + second_layer_.LimitCount() - collected_count_;
}

bool EscapeTileContent_NormalHole::IsSecondLayerActive(int& sec_color_id, int& sec_remain_need_count) const {
  sec_color_id = 0;
  sec_remain_need_count = 0;
  if (!second_layer_.IsValid() || second_layer_.IsDestroyed()) {
    return false;
  }
  sec_color_id = second_layer_.ColorId();
  // With a layer limit of 4, 3 men leave a need of 1; 5 men give -1 together with a false result,
  // so use the outputs only on true.
  sec_remain_need_count = second_layer_.LimitCount() - collected_count_;
  return collected_count_ <= second_layer_.LimitCount();
}

void EscapeTileContent_NormalHole::SetOnMapCollectStart(int, int) {
  // The guard keeps a collect event from bringing a Destroyed hole back to life.
  if (state_ == EscapeHoleState::Idle) {
    state_ = EscapeHoleState::Collecting;
  }
}

void EscapeTileContent_NormalHole::SetOnMapCollectEnd(int, int) {
  if (state_ == EscapeHoleState::Collecting) {
    state_ = EscapeHoleState::Idle;
  }
}

bool EscapeTileContent_NormalHole::UpdateLimitCountIfNeed(int, int, bool is_target_color) {
  if (state_ == EscapeHoleState::Destroyed) {
    return false;
  }
  if (limit_count_ > 0 && is_target_color) {
    ++collected_count_;
  }
  // Reports the colour match, not the counting: a match in a hole without a limit returns true and
  // adds nothing.
  return is_target_color;
}

bool EscapeTileContent_NormalHole::UpdateLimitCountIfNeed_WhenSecondLayerActive(int, int,
                                                                                bool is_target_color) {
  if (state_ == EscapeHoleState::Destroyed) {
    return false;
  }
  if (limit_count_ > 0 && is_target_color) {
    ++collected_count_before_second_layer_unlock_;
  }
  return is_target_color;
}

void EscapeTileContent_NormalHole::UpdateSecondLayerHoleIfNeed(int, int, bool is_target_color) {
  int color = 0;
  int need = 0;
  if (state_ != EscapeHoleState::Destroyed && IsSecondLayerActive(color, need) && is_target_color) {
    ++collected_count_;
  }
}

void EscapeTileContent_NormalHole::DestroySecondLayerWithLimitOver() {
  second_layer_.SetDestroyed();
  // 4 layer men and 3 held back become 7; zeroing the held-back count keeps a repeated call from
  // adding them twice.
  collected_count_ += collected_count_before_second_layer_unlock_;
  collected_count_before_second_layer_unlock_ = 0;
}

}  // namespace escape
