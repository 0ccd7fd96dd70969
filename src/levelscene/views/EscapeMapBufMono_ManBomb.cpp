/*
 * Runs the countdown shown on a man bomb and the blast that ends it. OnCreate reads the score and
 * hands over to Init, which sets text, colour and plate; DecreaseScore later refreshes text and
 * plate from the same need_score_. The blast is a separate step: reaching 0 merely returns 0, and
 * PlayBombEffect has to be called for the particles and the delayed callback. The pulse and the
 * delay are held as members so that they can be killed before the view goes.
 */
#include "levelscene/views/EscapeMapBufMono_ManBomb.h"

#include <algorithm>

#include "levelscene/views/EscapeColorConfig.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"
#include "puzzle/buff/EscapeScoredBufData.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeTileContent_Man.h"

namespace escape {

void EscapeMapBufMono_ManBomb::OnCreate(const IEscapeBufData& buf) {
  covers_ = buf.Covers();
  const auto* scored = dynamic_cast<const EscapeScoredBufData*>(&buf);
  origin_score_ = need_score_ = scored != nullptr ? scored->OriginScore() : 0;
  Init();
}

// The red label is hidden before UpdateText because a bomb that starts at exactly kWarnCount shows
// it there; the other way round, both labels would end up hidden. The scale is reset because the
// pulse changes it.
void EscapeMapBufMono_ManBomb::Init() {
  if (_text_red != nullptr) {
    _text_red->GetGameObject().SetActive(false);
    _text_red->GetTransform().SetLocalScale(platform::Vector3::One());
  }
  for (platform::ParticleSystem* effect : _manBombEffects) {
    effect->GetGameObject().SetActive(false);
  }
  UpdateText();
  SetColor();
  Show();
}

void EscapeMapBufMono_ManBomb::OnLayout(EscapeMapMono& map) {
  platform::Vector3 position = map.CalculateCoversLocalPosition(covers_);
  position.y -= kLowered;
  GetTransform().SetLocalPosition(position);
}

int EscapeMapBufMono_ManBomb::DecreaseScore(int delta) {
  // Clamped, so a decrease of 5 from 2 leaves 0 and the label never shows a negative count.
  need_score_ = std::max(0, need_score_ - delta);
  UpdateText();
  Show();
  return need_score_;
}

void EscapeMapBufMono_ManBomb::UpdateText() {
  const std::string count = std::to_string(need_score_);
  for (EscapeWorldLabel* label : {_text, _text_red}) {
    if (label != nullptr) {
      label->SetText(count);
    }
  }
  // The switch to the red label happens at 3 itself. On the way down through 2, 1 and 0 this
  // return leaves the running pulse alone, and just the number changes.
  if (need_score_ != kWarnCount) {
    return;
  }
  if (_text != nullptr) {
    _text->GetGameObject().SetActive(false);
  }
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (_text_red == nullptr || tweens == nullptr) {
    return;
  }
  // One pulse at a time: a second call at the same count must not stack another endless one.
  KillPulse();
  _text_red->GetGameObject().SetActive(true);
  const platform::TransformTweens pulse(*tweens, _text_red->GetTransform());
  text_red_seq_ = tweens->CreateSequence();
  text_red_seq_->SetTarget(platform::TweenTarget::Of(_text_red->GetGameObject()));
  auto up = pulse.Scale(kPulseScale, kPulseHalf);
  up->SetEase(platform::EaseType::InOutSine);
  auto down = pulse.Scale(1.0, kPulseHalf);
  down->SetEase(platform::EaseType::InOutSine);
  // Appended steps run one after the other: 0.4 s up to 1.2 and 0.4 s back to 1, a beat of 0.8 s
  // that loops until KillPulse.
  text_red_seq_->Append(up);
  text_red_seq_->Append(down);
  text_red_seq_->SetLoops(-1);
}

// Takes the colour from the man on the first covered cell in the loaded map data. SetColors has to
// come before OnCreate, since Init is the one caller. Without map data, a man there or a colour
// table, the renderers keep the colours they have.
void EscapeMapBufMono_ManBomb::SetColor() {
  EscapeDataManager* data = EscapeDataManager::Instance();
  if (covers_.empty() || data == nullptr || !data->IsLoaded()) {
    return;
  }
  const EscapeTileData* tile = data->MapData().TileDict().TryGetValue(covers_.front());
  const auto* man =
      tile != nullptr ? dynamic_cast<const EscapeTileContent_Man*>(tile->ContentData()) : nullptr;
  if (man == nullptr) {
    return;
  }
  color_id_ = man->ColorId();
  if (colors_ == nullptr) {
    return;
  }
  const platform::Color color = colors_->Get(color_id_).Color;
  if (_renderer != nullptr) {
    _renderer->SetColor(color);
  }
  if (_brokenRenderer != nullptr) {
    // Half as bright with the same alpha: 0.8, 0.4, 0.2 becomes 0.4, 0.2, 0.1.
    _brokenRenderer->SetColor({color.r * 0.5, color.g * 0.5, color.b * 0.5, color.a});
  }
  if (_colorParticle != nullptr) {
    _colorParticle->SetStartColor(color);
  }
}

// Exactly one plate is active at a time: intact at 4, broken at 3.
void EscapeMapBufMono_ManBomb::Show() {
  if (_renderer != nullptr) {
    _renderer->GetGameObject().SetActive(need_score_ > kWarnCount);
  }
  if (_brokenRenderer != nullptr) {
    _brokenRenderer->GetGameObject().SetActive(need_score_ <= kWarnCount);
  }
}

void EscapeMapBufMono_ManBomb::PlayBombEffect(std::function<void()> on_complete) {
  if (_root != nullptr) {
    _root->SetActive(false);
  }
  for (platform::ParticleSystem* effect : _manBombEffects) {
    effect->GetGameObject().SetActive(true);
    effect->Play();
  }
  KillDelay();
  platform::TweenManager* tweens = platform::TweenManager::Current();
  // With no tween manager to time the delay, the callback runs at once, so the caller still gets
  // its completion.
  if (tweens == nullptr) {
    if (on_complete) {
      on_complete();
    }
    return;
  }
  // A tween rather than a task: the callback usually ends this view, which must not stop a running task.
  bomb_delay_ = tweens->DelayedCall(static_cast<float>(kBlastRealSeconds), std::move(on_complete));
  bomb_delay_->SetClock(platform::TweenClock::Real);
  bomb_delay_->SetTarget(platform::TweenTarget::Of(GetGameObject()));
}

void EscapeMapBufMono_ManBomb::KillDelay() {
  if (bomb_delay_ != nullptr) {
    bomb_delay_->Kill();
    bomb_delay_.reset();
  }
}

void EscapeMapBufMono_ManBomb::Exit() {
  Show();
  // Ends a blast delay still pending, so that its callback does not follow the destruction.
  KillDelay();
  GetGameObject().Destroy();
}

void EscapeMapBufMono_ManBomb::KillPulse() {
  if (text_red_seq_ != nullptr) {
    text_red_seq_->Kill();
    // IsWarning tests this pointer, so it must be cleared along with the kill.
    text_red_seq_.reset();
  }
}

void EscapeMapBufMono_ManBomb::OnDestroy() {
  KillDelay();
  KillPulse();
}

}  // namespace escape
