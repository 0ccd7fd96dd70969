#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
class ShapeRenderer;
class Tween;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeColorConfig;
class EscapeSubStationData;
class EscapeWorldLabel;

// One 32-seat block of the station: its seats, the free-seat count and the tint of its first seated man's
// colour. Display changes apply strictly in the order they were announced, one per frame.
class EscapeSubStation32Mono final : public platform::Component {
 public:
  static constexpr int ColumnCount = 4;
  static constexpr int LineCount = 8;
  static constexpr float kCountTime = 0.3f;
  static constexpr float kTintTime = 0.3f;
  static constexpr float kUntintTime = 0.2f;

  using platform::Component::OnCreate;

  // The record, the colours and the tweens must outlive the block; colours and tweens may be null (no tint,
  // counts set at once).
  void OnCreate(const EscapeSubStationData& data, const EscapeColorConfig* colors = nullptr,
                platform::TweenManager* tweens = nullptr);
  void UnloadData();
  // The fit's scale: the adapted bounds are the design bounds times it.
  void SetAdaptScale(double scale);
  double AdaptScale() const { return adapt_scale_; }
  platform::Bounds AdaptedBounds() const;
  const platform::Bounds& DesignBounds() const { return _bounds; }

  // Seat 0 upper left, rows of four from the top.
  platform::Vector3 GetSeatWorldPosition(int seat_index) const;
  void AddOwnCount(int man_id) { own_.insert(man_id); }
  bool RemoveOwnCount(int man_id) { return own_.erase(man_id) > 0; }
  int GetLogicOwnCount() const { return static_cast<int>(own_.size()); }
  bool IsStainColor() const { return stained_color_id_ >= 0; }
  int StainedColorId() const { return stained_color_id_; }
  platform::GameObject& ManRoot() { return GetGameObject(); }

  // A seat taken: shown after delay (scaled seconds), tinting with the man's colour when tint is set.
  void LogicAddMonoContent(float delay, int man_id, bool tint);
  // A seat freed, when removed: shown in turn, untinting once the block is empty.
  void LogicRemoveMonoContent(bool removed);
  void UpdateCountText(int own);
  void TryStainColor(int man_id);
  void UnStainColor();
  // The free-seat count the label shows now.
  int ShownFreeCount() const;

  platform::Bounds _bounds{{0, 0, 0}, {2, 0.1, 1}};
  platform::ShapeRenderer* _bgSprite = nullptr;
  EscapeWorldLabel* _text = nullptr;

 protected:
  // Tweens aimed at the block stop by themselves once it is gone.
  void OnDestroy() override;

 private:
  void File(int sequence, std::function<void()> change);
  void ProcessPendingUIUpdates();
  void ApplyNext();
  void SetFree(int free);

  const EscapeSubStationData* data_ = nullptr;
  const EscapeColorConfig* colors_ = nullptr;
  platform::TweenManager* tweens_ = nullptr;
  double adapt_scale_ = 1;
  std::set<int> own_;
  int stained_color_id_ = -1;
  platform::Color plain_color_{0.42, 0.47, 0.58, 1};
  int ui_sequence_id_ = 0;
  int last_executed_sequence_id_ = 0;
  std::map<int, std::function<void()>> pending_;
  bool is_processing_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::shared_ptr<platform::Tween> text_tween_;
  std::shared_ptr<platform::Tween> color_tween_;
};

}  // namespace escape
