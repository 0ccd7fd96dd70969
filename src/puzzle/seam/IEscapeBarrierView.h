#pragma once

namespace escape {

// The view of one up-down barrier; it animates its own rise and fall.
class IEscapeBarrierView {
 public:
  virtual ~IEscapeBarrierView() = default;
  virtual void SetBarrierUp(bool up, bool animated) = 0;
};

}  // namespace escape
