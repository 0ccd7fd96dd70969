/*
 * Turns a transform's movement into a roll while a run or jump lasts. Both starts go through
 * Begin, which switches updates on and takes the position that OnUpdate measures the first turn
 * from.
 */
#include "levelscene/views/EscapeManSelfScrollComponent.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace escape {

void EscapeManSelfScrollComponent::StartRun() {
  Begin(true, false);
}

void EscapeManSelfScrollComponent::StartJump() {
  Begin(false, true);
}

void EscapeManSelfScrollComponent::Begin(bool running, bool jumping) {
  SetEnabled(true);
  running_ = running;
  jumping_ = jumping;
  if (auto* collider = GetGameObject().GetComponent<platform::Collider>()) {
    collider->SetEnabled(false);
  }
  recent_pos_ = GetTransform().Position();
}

void EscapeManSelfScrollComponent::EndJump() {
  jumping_ = false;
  SetEnabled(false);
}

void EscapeManSelfScrollComponent::OnUpdate() {
  if (!running_ && !jumping_) {
    return;
  }
  const platform::Vector3 now = GetTransform().Position();
  const platform::Vector3 d = now - recent_pos_;
  const double dt = GetEngine().GetClock().DeltaTime();
  // recent_pos_ stays as it was here, so slow movement adds up until it suffices for a turn.
  if (dt <= 0 || d.Magnitude() / dt < kMinSpeed) {
    return;
  }
  recent_pos_ = now;
  // One full turn per unit: 0.25 along x gives -90 degrees about z.
  GetTransform().Rotate({d.z * 360, d.y * 360, -d.x * 360}, platform::Space::World);
}

}  // namespace escape
