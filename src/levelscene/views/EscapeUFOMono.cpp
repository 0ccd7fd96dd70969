/*
 * Takes men aboard, then starts each man's flight to his destination and reports back through two
 * callbacks. Init must come first, since flights_ supplies the tweens and random numbers used
 * later. HandleManEnter fills _manList and _manDestPositions together, so one index serves both.
 * PlayDisappearAni leads to Release for chosen men, while ToDead sends everyone; both end in
 * FinishRelease, which runs next and then destroy on timers aimed at the carrier.
 */
#include "levelscene/views/EscapeUFOMono.h"

#include <algorithm>

#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/SingleHoleMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace escape {
namespace {

void SetRenderLayerDeep(platform::GameObject& object, const std::string& layer) {
  object.SetRenderLayer(layer);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    SetRenderLayerDeep(*object.Child(i), layer);
  }
}

}  // namespace

void EscapeUFOMono::Init(UfoType type, int color_id, EscapeComponentFactory& factory,
                         const EscapeManFlightContext& flights, float goal_time_scale) {
  _ufoType = type;
  _colorId = color_id;
  // Stored before the colour check, so a carrier left without a model can still fly its men.
  flights_.emplace(flights);
  goal_time_scale_ = goal_time_scale;
  platform::GameObject* root = _ufoRoot != nullptr ? _ufoRoot : &GetGameObject();
  if (!factory.Colors().Has(color_id)) {
    platform::Log::Error("EscapeUFOMono: colour ", color_id, " has no hole model");
    return;
  }
  _curHoleUfoMono = factory.CreateHoleModel(factory.Colors().Get(color_id), *root);
  if (_curHoleUfoMono == nullptr) {
    return;
  }
  platform::GameObject& model = _curHoleUfoMono->GetGameObject();
  hole_model_object_ = model.Handle();
  model.GetTransform().SetLocalPosition({0, 0, 0});
  model.GetTransform().SetLocalEulerAngles({0, 180, 0});
  model.SetActive(true);
  SetRenderLayerDeep(model, "Default");
  // The model shrinks with the map: a map scale of 0.5 gives 0.9 * 0.5 = 0.45.
  const double scale = kModelScale * flights.MapAdaptScale;
  model.GetTransform().SetLocalScale({scale, scale, scale});
}

SingleHoleMono* EscapeUFOMono::CurrentHoleModel() const {
  // The weak handle tells whether the model's object still exists; the raw pointer alone could
  // not.
  return hole_model_object_.Get() != nullptr ? _curHoleUfoMono : nullptr;
}

void EscapeUFOMono::PlayAppearAni(bool dead, const std::function<void()>& callback) {
  if (_ufoType == UfoType::Station) {
    GetGameObject().SetActive(false);
  } else {
    GetGameObject().SetActive(true);
    if (SingleHoleMono* model = CurrentHoleModel()) {
      model->PlayHoleUFOAnim(dead);
    }
  }
  // Runs at once, without waiting for the animation.
  if (callback) {
    callback();
  }
}

// The man is put just below the carrier, and his destination getter is kept uncalled until his
// flight starts.
void EscapeUFOMono::HandleManEnter(EscapeManMono& man, UfoDestPositionGetter destination) {
  man.GetTransform().SetPosition(GetTransform().Position() - platform::Vector3{0, kBoardingDrop, 0});
  _manList.push_back({man.GetGameObject().Handle(), &man});
  _manDestPositions.push_back(std::move(destination));
}

void EscapeUFOMono::PlayDisappearAni(const std::set<int>& man_ids, std::function<void()> next,
                                     std::function<void()> destroy) {
  GetGameObject().SetActive(true);
  if (_ufoType != UfoType::Station) {
    Release(man_ids, std::move(next), std::move(destroy));
    return;
  }
  if (SingleHoleMono* model = CurrentHoleModel()) {
    model->PlayHoleUFOAnim(false);
  }
  // A station carrier has been hidden until now, so it is shown for 0.2 seconds before the men
  // leave it.
  After(kStationOutputWait, [this, man_ids, next = std::move(next), destroy = std::move(destroy)]() mutable {
    Release(man_ids, std::move(next), std::move(destroy));
  });
}

void EscapeUFOMono::Release(const std::set<int>& man_ids, std::function<void()> next,
                            std::function<void()> destroy) {
  float latest = 0;
  int order = 0;
  for (std::size_t i = 0; i < _manList.size(); ++i) {
    const EscapeManMono* man = _manList[i].Object.Get() != nullptr ? _manList[i].Man : nullptr;
    if (man == nullptr || !man_ids.contains(man->GetContentId())) {
      continue;
    }
    // The delay follows the count of released men, not their list position, so skipped men leave
    // no pauses. Outside the station, men at positions 0, 3 and 4 start at 0, 0.01 and 0.02.
    const float delay = _ufoType == UfoType::Station ? 0.0f : kReleaseStep * static_cast<float>(order);
    latest = std::max(latest, Fly(i, delay));
    ++order;
  }
  // Only a goal carrier waits for its last flight: with latest at 1 and a time scale of 0.5, that
  // is 1.23 * 0.5 = 0.615 seconds. With nobody released latest stays 0, and the callbacks are
  // still scheduled.
  const float wait = _ufoType == UfoType::Goal ? (latest + kAfterRelease) * goal_time_scale_ : kAfterRelease;
  FinishRelease(wait, std::move(next), std::move(destroy));
}

void EscapeUFOMono::ToDead(std::function<void()> next, std::function<void()> destroy) {
  GetGameObject().SetActive(true);
  for (std::size_t i = 0; i < _manList.size(); ++i) {
    Fly(i, static_cast<float>(flights_->Random.UniformFloat(kMinDeadDelay, kMaxDeadDelay)));
  }
  FinishRelease(kAfterRelease, std::move(next), std::move(destroy));
}

float EscapeUFOMono::Fly(std::size_t index, float delay) {
  const Passenger& passenger = _manList[index];
  platform::GameObject* object = passenger.Object.Get();
  if (object == nullptr || !flights_) {
    return 0;
  }
  EscapeManMono& man = *passenger.Man;
  object->SetActive(true);
  const platform::Vector3 from = GetTransform().Position();
  const UfoDestPositionGetter& destination = _manDestPositions[index];
  std::shared_ptr<platform::Sequence> flight;
  switch (_ufoType) {
    case UfoType::Station:
      // The station flight receives the getter itself; the other two receive the position as it is
      // at release.
      flight = man.PlayFromUfoToStation(*flights_, from, destination);
      break;
    case UfoType::Goal:
      flight = man.PlayFromUfoToGoal(*flights_, from, destination());
      break;
    case UfoType::Dead:
      flight = man.PlayFromUfoToDead(*flights_, from, destination());
      break;
  }
  flight->SetDelay(delay);
  return delay + flight->Duration();
}

void EscapeUFOMono::FinishRelease(float wait, std::function<void()> next, std::function<void()> destroy) {
  After(wait, [this, next = std::move(next), destroy = std::move(destroy)]() mutable {
    if (next) {
      next();
    }
    // Scheduled only after next has run, which keeps destroy 0.1 seconds behind it. Killing the
    // carrier's tweens earlier drops whichever callbacks are still waiting.
    After(kBeforeDestroy, [destroy = std::move(destroy)] {
      if (destroy) {
        destroy();
      }
    });
  });
}

void EscapeUFOMono::After(float seconds, std::function<void()> call) {
  if (!flights_) {
    return;
  }
  auto delay = flights_->Tweens.DelayedCall(seconds, std::move(call));
  delay->SetTarget(platform::TweenTarget::Of(*this));
}

void EscapeUFOMono::KillTweens() {
  if (flights_) {
    KillTweensOf(flights_->Tweens);
  }
}

// The component, its transform and its game object are separate tween targets, so each has to be
// killed.
void EscapeUFOMono::KillTweensOf(platform::TweenManager& tweens) {
  tweens.KillTarget(this);
  tweens.KillTarget(&GetTransform());
  tweens.KillTarget(&GetGameObject());
}

// The manager the carrier was given may already be gone when the scene is torn down.
void EscapeUFOMono::OnDestroy() {
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    KillTweensOf(*tweens);
  }
}

}  // namespace escape
