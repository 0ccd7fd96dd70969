#pragma once

#include "platform/core/Component.h"

namespace escape {

// A particle effect object that plays its systems and, when asked, destroys itself once they have played
// for their duration from data (looping systems not counted).
class ParticleSystemControl final : public platform::Component {
 public:
  void Play();

  bool bDestroySelf = false;

 protected:
  void OnStart() override;

 private:
  platform::Task DestroyAfterPlaying();
};

}  // namespace escape
