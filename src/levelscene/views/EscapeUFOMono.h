#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "levelscene/views/EscapeManFlightContext.h"
#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeComponentFactory;
class EscapeManMono;
class SingleHoleMono;

enum class UfoType { Station = 0, Goal = 1, Dead = 2 };

// The flying hole that lifts the men of one trip off the board and sets them down at their seats, in their
// box or in the dead pool: it shows a small copy of the colour's hole model and starts each man's flight.
// Times in scaled seconds.
class EscapeUFOMono final : public platform::Component {
 public:
  static constexpr float kStationOutputWait = 0.2f;
  static constexpr float kAfterRelease = 0.23f;
  static constexpr float kBeforeDestroy = 0.1f;
  static constexpr float kReleaseStep = 0.01f;
  static constexpr double kBoardingDrop = 0.2;
  static constexpr double kModelScale = 0.9;
  static constexpr double kMinDeadDelay = 0.1;
  static constexpr double kMaxDeadDelay = 0.35;

  using UfoDestPositionGetter = std::function<platform::Vector3()>;

  using platform::Component::OnCreate;

  // The factory builds the model here; what the flights use must outlive the carrier.
  void Init(UfoType type, int color_id, EscapeComponentFactory& factory,
            const EscapeManFlightContext& flights, float goal_time_scale);
  // A station carrier hides until its release; the others show and play the hole's carrier animation.
  void PlayAppearAni(bool dead, const std::function<void()>& callback = {});
  void HandleManEnter(EscapeManMono& man, UfoDestPositionGetter destination);
  // Releases the listed men; next and then destroy run once each, also when none of them is on board.
  void PlayDisappearAni(const std::set<int>& man_ids, std::function<void()> next,
                        std::function<void()> destroy);
  void ToDead(std::function<void()> next, std::function<void()> destroy);
  int InnerManCount() const { return static_cast<int>(_manList.size()); }
  UfoType Type() const { return _ufoType; }
  int ColorId() const { return _colorId; }
  // Null when the colour's model could not be built.
  SingleHoleMono* CurrentHoleModel() const;
  void KillTweens();

  platform::GameObject* _ufoRoot = nullptr;

 protected:
  void OnDestroy() override;

 private:
  struct Passenger {
    platform::WeakHandle<platform::GameObject> Object;
    EscapeManMono* Man = nullptr;
  };

  // The man's flight from the carrier, after delay; its length, delay included (0 when he is gone).
  float Fly(std::size_t index, float delay);
  void Release(const std::set<int>& man_ids, std::function<void()> next, std::function<void()> destroy);
  void After(float seconds, std::function<void()> call);
  void KillTweensOf(platform::TweenManager& tweens);
  void FinishRelease(float wait, std::function<void()> next, std::function<void()> destroy);

  UfoType _ufoType = UfoType::Station;
  int _colorId = 1;
  std::optional<EscapeManFlightContext> flights_;
  float goal_time_scale_ = 1;
  SingleHoleMono* _curHoleUfoMono = nullptr;
  platform::WeakHandle<platform::GameObject> hole_model_object_;
  std::vector<Passenger> _manList;
  std::vector<UfoDestPositionGetter> _manDestPositions;
};

}  // namespace escape
