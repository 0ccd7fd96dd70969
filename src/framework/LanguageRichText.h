#pragma once

#include "framework/LanguageBase.h"
#include "platform/core/WeakHandle.h"
#include "platform/ui/Label.h"

namespace escape {

// A language key on a rich-text label; it also puts the phone's fallback font first in the label's fallback
// list.
class LanguageRichText final : public LanguageBase {
 public:
  using LanguageBase::LanguageBase;

  void OnSet() override;

 protected:
  void OnCreate() override;

 private:
  void ApplyFallbackFont(platform::Label& label) const;

  platform::WeakHandle<platform::Label> label_;
};

}  // namespace escape
