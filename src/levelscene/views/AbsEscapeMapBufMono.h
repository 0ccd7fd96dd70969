#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "puzzle/buff/IEscapeBufData.h"

namespace escape {

class EscapeMapMono;

// Base of the buff views: each shows one buff record over its cells and never changes the model.
class AbsEscapeMapBufMono : public platform::Component {
 public:
  using platform::Component::OnCreate;

  virtual void OnCreate(const IEscapeBufData& buf) = 0;
  virtual void OnLayout(EscapeMapMono& map) = 0;
  virtual void Enter() = 0;
  // Lowers the remaining score (never below 0) and returns it.
  virtual int DecreaseScore(int delta) = 0;
  // The view goes: at once or after its own delay.
  virtual void Exit() = 0;
  // Only a man bomb explodes; the others call back at once.
  virtual void PlayBombEffect(std::function<void()> on_complete) {
    if (on_complete) {
      on_complete();
    }
  }
};

}  // namespace escape
