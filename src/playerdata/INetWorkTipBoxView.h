#pragma once

namespace escape {

// The retry box as a screen shows it: the question panel (with or without its close button), the waiting
// panel, and closing.
class INetWorkTipBoxView {
 public:
  virtual ~INetWorkTipBoxView() = default;
  virtual void ShowQuestion(bool show_close_button) = 0;
  virtual void ShowWaiting() = 0;
  virtual void Close() = 0;
};

}  // namespace escape
