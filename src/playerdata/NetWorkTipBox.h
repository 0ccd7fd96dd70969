#pragma once

#include <functional>

#include "playerdata/INetWorkTipBoxView.h"

namespace escape {

// The box that lets an offline player retry the connection: the check button waits two seconds (scaled frame
// time), then closes the box when the phone is online or asks again. Closing, by either way, runs on_close
// once. The screen that shows it owns it and forwards its buttons and frames.
class NetWorkTipBox {
 public:
  // Opens the box on the popup layer; set by the screens layer.
  using Opener = std::function<void(bool is_disable_games, std::function<void()> on_close)>;

  static constexpr float kCheckSeconds = 2.0f;

  static void SetOpener(Opener opener);
  // Without an opener the box cannot show: logged, and on_close runs at once.
  static void Create(bool is_disable_games, std::function<void()> on_close);

  NetWorkTipBox(INetWorkTipBoxView& view, bool is_disable_games, std::function<void()> on_close);

  void Start();
  void OnCheckClicked();
  void OnCloseClicked();
  void Update(float delta_seconds);
  bool IsChecking() const { return is_check_; }

 private:
  void CloseBox();

  INetWorkTipBoxView& view_;
  bool show_close_button_;
  std::function<void()> on_close_call_;
  bool is_check_ = false;
  float check_time_ = 0.0f;
  bool is_closed_ = false;
};

}  // namespace escape
