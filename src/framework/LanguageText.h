#pragma once

#include "framework/LanguageBase.h"

namespace escape {

// A language key on a plain text label.
class LanguageText final : public LanguageBase {
 public:
  using LanguageBase::LanguageBase;

  void OnSet() override;
};

}  // namespace escape
