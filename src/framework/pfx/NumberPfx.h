#pragma once

#include "framework/pfx/PfxBehaviour.h"

namespace platform {
class Label;
}

namespace escape {

// An effect whose label shows the play's arg0 in decimal.
class NumberPfx final : public PfxBehaviour {
 public:
  void OnEnter(const PfxInfo& info) override;

 private:
  friend class FrameworkComponentTypes;

  platform::WeakHandle<platform::Label> text_;
};

}  // namespace escape
