#pragma once

#include "puzzle/document/EscapeMapEditorData.h"
#include "puzzle/model/EscapeTileContentBase.h"
#include "puzzle/model/SecondLayerInHole.h"

namespace escape {

// A 4 x 4 hole with its capacity, second layer, lock, key, bomb and ice counters.
class EscapeTileContent_NormalHole final : public EscapeTileContentBase {
 public:
  explicit EscapeTileContent_NormalHole(int id) : EscapeTileContentBase(id, MapElementType::NormalHole) {}

  void Init(int color_id, const MapElementProperty& property, std::vector<TileCoord> covers);

  int ColorId() const { return color_id_; }
  EscapeHoleState State() const { return state_; }

  bool IsLimit() const { return limit_count_ > 0; }
  int LimitCount() const { return limit_count_; }
  int CollectedCount() const { return collected_count_; }
  // Men of the hole's own colour held back while the second layer is active.
  int CollectedCountBeforeSecondLayerUnlock() const { return collected_count_before_second_layer_unlock_; }
  // Both layers' capacity less every man counted; 0 without a limit.
  int RemainLimitCount() const;

  bool IsLocked() const { return is_locked_; }
  void ClearLock() { is_locked_ = false; }
  bool HasKey() const { return key_color_id_ > 0; }
  int KeyColorId() const { return key_color_id_; }
  void ClearKey() { key_color_id_ = -1; }

  bool IsBombLimit() const { return bomb_limit_ > 0; }
  int BombLimit() const { return bomb_limit_; }
  int ClickHoleValid() const { return click_hole_valid_; }
  void AddValidStep(int count) { click_hole_valid_ += count; }
  void ResetValidStep() { click_hole_valid_ = 0; }
  bool IsBombFinish() const { return bomb_limit_ < click_hole_valid_; }
  int RemainBombLimitCount() const { return bomb_limit_ <= 0 ? 0 : bomb_limit_ - click_hole_valid_; }

  bool IsIceLimit() const { return ice_limit_ > 0; }
  int IceLimit() const { return ice_limit_; }
  int RemainIceLimitCount() const { return ice_limit_ <= 0 ? 0 : ice_limit_ - collected_count_; }
  // Men still to enter holes anywhere on the board before this hole takes taps; 0 without ice.
  int RemainIceLockCount() const { return ice_lock_remain_; }
  bool IsIceLocked() const { return ice_lock_remain_ > 0; }
  // Never below 0.
  void DecreaseIceLock(int count);

  bool IsMultiColorHole() const { return multi_color_id_ > 0; }
  int MultiColorId() const { return multi_color_id_; }

  const SecondLayerInHole& SecondLayer() const { return second_layer_; }
  // True while the layer is valid, not destroyed and not exceeded (also when its remaining need is 0).
  bool IsSecondLayerActive(int& sec_color_id, int& sec_remain_need_count) const;

  bool IsAttachedToMap() const override { return state_ != EscapeHoleState::Destroyed; }
  void SetOnMapCollectStart(int action_id, int target_id) override;
  void SetOnMapCollectEnd(int action_id, int target_id) override;

  bool UpdateLimitCountIfNeed(int action_id, int target_id, bool is_target_color);
  bool UpdateLimitCountIfNeed_WhenSecondLayerActive(int action_id, int man_id, bool is_target_color);
  void UpdateSecondLayerHoleIfNeed(int action_id, int man_id, bool is_target_color);
  // The layer goes and the held-back men join the collected count.
  void DestroySecondLayerWithLimitOver();
  void DestroyWithLimitOver() { state_ = EscapeHoleState::Destroyed; }

 private:
  int color_id_ = 0;
  EscapeHoleState state_ = EscapeHoleState::Idle;
  int limit_count_ = 0;
  int collected_count_ = 0;
  int collected_count_before_second_layer_unlock_ = 0;
  bool is_locked_ = false;
  int key_color_id_ = 0;
  int bomb_limit_ = 0;
  int click_hole_valid_ = 0;
  int ice_limit_ = 0;
  int ice_lock_remain_ = 0;
  int multi_color_id_ = 0;
  SecondLayerInHole second_layer_;
};

}  // namespace escape
