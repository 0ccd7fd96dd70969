#pragma once

#include "framework/pfx/PfxBehaviour.h"

namespace platform {
class Label;
}

namespace escape {

// An effect whose label shows the play's arg1 when it is a text (std::string), else nothing.
class MessagePfx final : public PfxBehaviour {
 public:
  void OnEnter(const PfxInfo& info) override;

 private:
  friend class FrameworkComponentTypes;

  platform::WeakHandle<platform::Label> text_;
};

}  // namespace escape
