#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "puzzle/seam/IEscapeGoalView.h"

namespace platform {
class Animator;
class GameObject;
class Sequence;
class Tween;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeBoxIceMono;
class EscapeGoalConnectorMono;
class EscapeGoalGroupMono;
class EscapeGoalItemData;
class EscapeSceneResLoader;
class EscapeWorldLabel;
class GoalBoxModel;
class GoalInnerBox;
struct ManJumpAniParam;

// One goal box: its colour, the count it still needs, its opening and closing, the men it has received, its
// place in its lane and its leaving. Times are scaled seconds unless named real.
class EscapeGoalItemMono final : public platform::Component, public IEscapeGoalItemView {
 public:
  static constexpr double kLayoutGap = 0.3;
  static constexpr const char* kShadowCloseState = "Goal_Shadow_Close";
  static constexpr float kLayoutMoveTime = 0.3f;
  static constexpr float kDestroyAfterClose = 1.5f;
  static constexpr float kHoleClearDelay = 0.8f;
  static constexpr double kLinkFlightY = 13;

  using platform::Component::OnCreate;

  // The record, the loader, the tweens and the tuning must outlive the box.
  void OnCreate(EscapeGoalGroupMono& lane, const EscapeGoalItemData& data, int index,
                EscapeSceneResLoader& loader, platform::TweenManager& tweens, const ManJumpAniParam& param);
  void OnLayout(platform::Vector3 local_position);
  platform::Vector3 GetEnterPosition() const;
  // The inner box keeps him (logged when the template has none).
  void ReceiveMan(platform::GameObject& man);
  // Applies the label's visibility unless dry_run; returns it.
  bool UpdateTextNumberActiveState(bool dry_run);

  void PreOpenBoxForCollect();
  void PlayManMonoCollectStart(bool auto_count, float delay, int count);
  void PlayManMonoCollectEnd(float delay, int count);
  void PlayStationToGoalCollect(float duration, int count);

  void InitializeIce(int remain) override;
  void PlayIceScoreUpdate(int remain) override;
  void PlayIceUnlock() override;

  std::shared_ptr<platform::Sequence> DoLayoutAnim(platform::Vector3 local_position, int new_index);
  void PlayTurnOutAndDestroy();
  std::shared_ptr<platform::Sequence> PlayLinkFullWillDestroy();
  void OnWillDestroy();
  void OnBindConnector(EscapeGoalConnectorMono& connector);

  int GoalId() const;
  int LayoutIndex() const { return layout_index_; }
  int UiCount() const { return ui_count_; }
  bool IsBoxOpen() const;
  bool IsLinkedFullCloseAnimEnd() const;
  bool IsDestroying() const { return is_destroying_; }
  const EscapeGoalItemData& Data() const { return *data_; }
  EscapeGoalGroupMono* Parent() const { return lane_; }
  const platform::Bounds& Bounds() const { return _bounds; }
  std::size_t ReceivedManCount() const;
  // Null while the box has no ice.
  EscapeBoxIceMono* IceView() const;

  platform::Bounds _bounds{{0, 0.3, 0}, {0.8, 0.3, 0.8}};
  GoalInnerBox* _innerBox = nullptr;
  GoalBoxModel* _goalBoxModel = nullptr;
  platform::Animator* _shadowCloseAnim = nullptr;
  EscapeWorldLabel* _text = nullptr;
  platform::GameObject* _icePos = nullptr;

 private:
  void OpenBox();
  void CloseBox(bool full, std::function<void()> on_closed);
  void ShowRealMat();
  void UpdateUICount(float delay, int count);
  void ShowCount(int count);
  void SetLabelVisible(bool visible);
  std::shared_ptr<platform::Tween> After(float seconds, bool real_time, std::function<void()> call);

  EscapeGoalGroupMono* lane_ = nullptr;
  const EscapeGoalItemData* data_ = nullptr;
  EscapeSceneResLoader* loader_ = nullptr;
  platform::TweenManager* tweens_ = nullptr;
  float close_delay_ = 0.2f;
  int layout_index_ = 0;
  int ui_count_ = 0;
  int collecting_count_ = 0;
  int collected_count_ = 0;
  int ice_count_ = 0;
  bool is_destroying_ = false;
  platform::WeakHandle<platform::GameObject> connector_;
  EscapeBoxIceMono* ice_ = nullptr;
  platform::WeakHandle<platform::GameObject> ice_object_;
  std::shared_ptr<platform::Tween> reveal_delay_;
  std::shared_ptr<platform::Tween> destroy_delay_;
};

}  // namespace escape
