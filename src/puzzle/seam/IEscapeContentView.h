#pragma once

namespace escape {

// The view of one board content. View calls are one-way: the rules never decide on what a view says.
class IEscapeContentView {
 public:
  virtual ~IEscapeContentView() = default;
  // Tap feedback.
  virtual void PlayClickEff() = 0;
  // A hidden man shows his colour.
  virtual void PlayUnHidden() = 0;
};

}  // namespace escape
