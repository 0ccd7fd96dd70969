/*
 * Counts an ice block's score down and swaps its model as the remaining share of the starting
 * score shrinks. OnCreate must come first: it stores the cells OnLayout centres on and the score
 * Enter writes to the label. DecreaseScore then drives the stages, and Exit destroys the object
 * after a delay. Both delays are tasks whose handles are kept so that a restart or OnDestroy can
 * stop them.
 */
#include "levelscene/views/EscapeMapBufMono_Ice.h"

#include <algorithm>

#include "framework/ConstGroups.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/task/TaskAwaitables.h"
#include "puzzle/buff/EscapeScoredBufData.h"

namespace escape {

void EscapeMapBufMono_Ice::OnCreate(const IEscapeBufData& buf) {
  covers_ = buf.Covers();
  const auto* scored = dynamic_cast<const EscapeScoredBufData*>(&buf);
  // A buff without a score starts at 0 of 0; DecreaseScore then returns 0 without breaking the
  // ice.
  origin_score_ = need_score_ = scored != nullptr ? scored->OriginScore() : 0;
  SetIceModelLevel(0);
  cur_buf_lv_ = 0;
}

void EscapeMapBufMono_Ice::OnLayout(EscapeMapMono& map) {
  platform::Vector3 position = map.CalculateCoversLocalPosition(covers_);
  position.y -= kLowered;
  GetTransform().SetLocalPosition(position);
}

void EscapeMapBufMono_Ice::Enter() {
  if (_text != nullptr) {
    _text->SetText(std::to_string(need_score_));
  }
}

int EscapeMapBufMono_Ice::DecreaseScore(int delta) {
  const int left = need_score_ - delta;
  need_score_ = std::max(0, left);
  if (_text != nullptr) {
    _text->SetText(std::to_string(need_score_));
  }
  if (left <= 0 && origin_score_ > 0) {
    SetIceModelLevel(-1);
    PlayIceEffect();
    cur_buf_lv_ = -1;
    return 0;
  }
  // With ratios 0.6 and 0.3 and a starting score of 10, a score of 6 shows stage 1 and a score of
  // 3 stage 2; one large decrease can skip stage 1. A missing ratio counts as 0, which makes its
  // stage unreachable. The cur_buf_lv_ checks keep the particles from replaying within a stage.
  const std::vector<float>& ratios = common_const::IceCubeRatio;
  const double first = !ratios.empty() ? ratios[0] : 0.0;
  const double second = ratios.size() > 1 ? ratios[1] : 0.0;
  const double share = origin_score_ > 0 ? static_cast<double>(need_score_) / origin_score_ : 0.0;
  if (share > second && share <= first) {
    if (cur_buf_lv_ != 1) {
      PlayIceEffect();
      SetIceModelLevel(1);
      cur_buf_lv_ = 1;
    }
  } else if (share > 0 && share <= second && cur_buf_lv_ != 2) {
    PlayIceEffect();
    SetIceModelLevel(2);
    cur_buf_lv_ = 2;
  }
  return need_score_;
}

void EscapeMapBufMono_Ice::Exit() {
  exit_delay_.Stop();
  exit_delay_ = StartTask(DestroyLater());
}

platform::Task EscapeMapBufMono_Ice::DestroyLater() {
  co_await platform::WaitRealSeconds(kExitRealSeconds);
  GetGameObject().Destroy();
}

void EscapeMapBufMono_Ice::SetIceModelLevel(int level) {
  const auto show = [](platform::GameObject* model, bool on) {
    if (model != nullptr) {
      model->SetActive(on);
    }
  };
  show(_a, level == 0);
  show(_b, level == 1);
  show(_c, level != 0 && level != 1 && level != -1);
  if (_text != nullptr) {
    _text->GetGameObject().SetActive(level != -1);
  }
}

void EscapeMapBufMono_Ice::PlayIceEffect() {
  for (platform::ParticleSystem* effect : _iceEffects) {
    effect->GetGameObject().SetActive(true);
    effect->Play();
  }
  // Without this stop, the timer of an earlier break would switch the new particles off too soon.
  ice_effect_delay_.Stop();
  ice_effect_delay_ = StartTask(SwitchEffectsOffLater());
}

platform::Task EscapeMapBufMono_Ice::SwitchEffectsOffLater() {
  co_await platform::WaitRealSeconds(kEffectRealSeconds);
  for (platform::ParticleSystem* effect : _iceEffects) {
    effect->GetGameObject().SetActive(false);
  }
}

void EscapeMapBufMono_Ice::OnDestroy() {
  ice_effect_delay_.Stop();
  exit_delay_.Stop();
}

}  // namespace escape
