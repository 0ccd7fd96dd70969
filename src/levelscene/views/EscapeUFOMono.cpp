#include "levelscene/views/EscapeUFOMono.h"

#include <algorithm>

#include "levelscene/views/EscapeColorConfig.h"
#include "levelscene/views/ManArcFlight.h"
#include "platform/core/GameObject.h"
#include "platform/core/RandomSource.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/TweenManager.h"

namespace escape {
namespace {

constexpr double kCarrierModelScale = 0.9;

}  // namespace

void EscapeUFOMono::Init(UfoType type, int color_id, const EscapeColorConfig& colors,
                         platform::TweenManager& tweens, platform::RandomSource& random,
                         double map_adapt_scale, float goal_time_scale) {
  type_ = type;
  color_id_ = color_id;
  tweens_ = &tweens;
  random_ = &random;
  goal_time_scale_ = goal_time_scale;
  platform::GameObject* model = GetGameObject().FindChild("UfoRoot");
  if (model == nullptr) {
    return;
  }
  const double scale = kCarrierModelScale * map_adapt_scale;
  model->GetTransform().SetLocalScale({scale, scale, scale});
  if (auto* shape = model->GetComponent<platform::ShapeRenderer>();
      shape != nullptr && colors.Has(color_id)) {
    shape->SetColor(colors.Get(color_id).Color);
  }
}

void EscapeUFOMono::PlayAppearAni(bool /*dead*/) {
  GetGameObject().SetActive(type_ != UfoType::Station);
}

void EscapeUFOMono::HandleManEnter(int man_id, platform::GameObject& man, UfoDestPositionGetter destination,
                                   ManLanded on_landed) {
  man.GetTransform().SetPosition(GetTransform().Position() - platform::Vector3{0, kBoardingDrop, 0});
  men_.push_back({man_id, man.Handle(), std::move(destination), std::move(on_landed)});
}

void EscapeUFOMono::PlayDisappearAni(const std::set<int>& man_ids, std::function<void()> next,
                                     std::function<void()> destroy) {
  GetGameObject().SetActive(true);
  auto release = [this, man_ids, next = std::move(next), destroy = std::move(destroy)]() mutable {
    float latest = 0;
    int order = 0;
    for (const Passenger& passenger : men_) {
      if (!man_ids.contains(passenger.ManId)) {
        continue;
      }
      switch (type_) {
        case UfoType::Dead:
          Fly(passenger, kGoalReleaseStep * static_cast<float>(order), kDeadFlight);
          break;
        case UfoType::Goal: {
          const float delay = kGoalReleaseStep * static_cast<float>(order);
          latest = std::max(latest, delay + Fly(passenger, delay, kGoalFlight));
          break;
        }
        case UfoType::Station:
          Fly(passenger, 0, kSeatFlight);
          break;
      }
      ++order;
    }
    const float wait = type_ == UfoType::Goal ? (latest + kAfterRelease) * goal_time_scale_ : kAfterRelease;
    FinishRelease(wait, std::move(next), std::move(destroy));
  };
  if (type_ == UfoType::Station) {
    After(kStationOutputWait, std::move(release));
  } else {
    release();
  }
}

void EscapeUFOMono::ToDead(std::function<void()> next, std::function<void()> destroy) {
  GetGameObject().SetActive(true);
  for (const Passenger& passenger : men_) {
    Fly(passenger, static_cast<float>(random_->UniformFloat(0.1, 0.35)), kDeadFlight);
  }
  FinishRelease(kAfterRelease, std::move(next), std::move(destroy));
}

void EscapeUFOMono::FinishRelease(float wait, std::function<void()> next, std::function<void()> destroy) {
  After(wait, [this, next = std::move(next), destroy = std::move(destroy)]() mutable {
    if (next) {
      next();
    }
    After(kBeforeDestroy, [destroy = std::move(destroy)] {
      if (destroy) {
        destroy();
      }
    });
  });
}

float EscapeUFOMono::Fly(const Passenger& passenger, float delay, float duration) {
  platform::GameObject* man = passenger.Man.Get();
  if (man == nullptr) {
    return 0;
  }
  man->SetActive(true);
  const platform::Vector3 from = GetTransform().Position() - platform::Vector3{0, kBoardingDrop, 0};
  man->GetTransform().SetPosition(from);
  auto flight = tweens_->CreateSequence();
  flight->SetTarget(platform::TweenTarget::Of(man->GetTransform()));
  flight->AppendInterval(delay);
  // The destination is read when the man leaves, so that a seat or a box that moved meanwhile is followed.
  auto handle = passenger.Man;
  auto destination = passenger.Destination;
  auto landed = passenger.OnLanded;
  auto* tweens = tweens_;
  flight->AppendCallback([handle, destination, duration, tweens, from, landed] {
    platform::GameObject* flying = handle.Get();
    if (flying == nullptr) {
      return;
    }
    const platform::Vector3 to = destination ? destination() : from;
    auto move = ManArcFlight::Start(*tweens, flying->GetTransform(), to, duration);
    move->OnComplete([handle, landed] {
      if (platform::GameObject* man_object = handle.Get(); man_object != nullptr && landed) {
        landed(*man_object);
      }
    });
  });
  return duration;
}

void EscapeUFOMono::After(float seconds, std::function<void()> call) {
  auto delay = tweens_->DelayedCall(seconds, std::move(call));
  delay->SetTarget(platform::TweenTarget::Of(*this));
}

void EscapeUFOMono::KillTweens() {
  if (tweens_ != nullptr) {
    tweens_->KillTarget(this);
    tweens_->KillTarget(&GetTransform());
    tweens_->KillTarget(&GetGameObject());
  }
}

}  // namespace escape
