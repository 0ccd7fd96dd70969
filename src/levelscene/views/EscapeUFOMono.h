#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
class RandomSource;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeColorConfig;

enum class UfoType { Station = 0, Goal = 1, Dead = 2 };

// The flying hole that lifts the men of one trip off the board and sets them down at their seats, in their
// box or in the dead pool. Times in scaled seconds.
class EscapeUFOMono final : public platform::Component {
 public:
  static constexpr float kStationOutputWait = 0.2f;
  static constexpr float kAfterRelease = 0.23f;
  static constexpr float kBeforeDestroy = 0.1f;
  static constexpr float kGoalReleaseStep = 0.01f;
  static constexpr float kSeatFlight = 0.55f;
  static constexpr float kGoalFlight = 0.7f;
  static constexpr float kDeadFlight = 1.5f;
  static constexpr double kBoardingDrop = 0.2;

  using UfoDestPositionGetter = std::function<platform::Vector3()>;
  // Runs when the man has landed at his destination.
  using ManLanded = std::function<void(platform::GameObject& man)>;

  using platform::Component::OnCreate;

  // The colours, tweens and random source must outlive the carrier.
  void Init(UfoType type, int color_id, const EscapeColorConfig& colors, platform::TweenManager& tweens,
            platform::RandomSource& random, double map_adapt_scale, float goal_time_scale);
  void PlayAppearAni(bool dead);
  void HandleManEnter(int man_id, platform::GameObject& man, UfoDestPositionGetter destination,
                      ManLanded on_landed = {});
  // Releases the listed men; next and then destroy run once each, also when none of them is on board.
  void PlayDisappearAni(const std::set<int>& man_ids, std::function<void()> next,
                        std::function<void()> destroy);
  void ToDead(std::function<void()> next, std::function<void()> destroy);
  int InnerManCount() const { return static_cast<int>(men_.size()); }
  UfoType Type() const { return type_; }
  int ColorId() const { return color_id_; }
  void KillTweens();

 private:
  struct Passenger {
    int ManId = 0;
    platform::WeakHandle<platform::GameObject> Man;
    UfoDestPositionGetter Destination;
    ManLanded OnLanded;
  };

  // The flight's length.
  float Fly(const Passenger& passenger, float delay, float duration);
  void After(float seconds, std::function<void()> call);
  void FinishRelease(float wait, std::function<void()> next, std::function<void()> destroy);

  UfoType type_ = UfoType::Station;
  int color_id_ = 1;
  platform::TweenManager* tweens_ = nullptr;
  platform::RandomSource* random_ = nullptr;
  float goal_time_scale_ = 1;
  std::vector<Passenger> men_;
};

}  // namespace escape
