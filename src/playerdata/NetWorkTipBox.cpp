/*
 * Runs the retry box as a small state machine: asking, checking, closed. A click on check starts a
 * countdown, Update runs it down, and at its end the box either closes or asks again.
 */
#include "playerdata/NetWorkTipBox.h"

#include "platform/core/Log.h"
#include "playerdata/NetworkInspectionManager.h"

namespace escape {
namespace {

// A function-local static is built on first use, so an opener can be set even during static
// initialisation.
NetWorkTipBox::Opener& CurrentOpener() {
  static NetWorkTipBox::Opener opener;
  return opener;
}

}  // namespace

void NetWorkTipBox::SetOpener(Opener opener) {
  CurrentOpener() = std::move(opener);
}

void NetWorkTipBox::Create(bool is_disable_games, std::function<void()> on_close) {
  if (const Opener& opener = CurrentOpener()) {
    opener(is_disable_games, std::move(on_close));
    return;
  }
  platform::Log::Error("NetWorkTipBox: no screen to open it on");
  if (on_close) {
    on_close();
  }
}

NetWorkTipBox::NetWorkTipBox(INetWorkTipBoxView& view, bool is_disable_games, std::function<void()> on_close)
    : view_(view), show_close_button_(!is_disable_games), on_close_call_(std::move(on_close)) {}

void NetWorkTipBox::Start() {
  view_.ShowQuestion(show_close_button_);
}

void NetWorkTipBox::OnCheckClicked() {
  // A click during the countdown is ignored, so it cannot restart the wait.
  if (is_closed_ || is_check_) {
    return;
  }
  view_.ShowWaiting();
  is_check_ = true;
  check_time_ = kCheckSeconds;
}

void NetWorkTipBox::OnCloseClicked() {
  CloseBox();
}

void NetWorkTipBox::Update(float delta_seconds) {
  if (!is_check_) {
    return;
  }
  // With frames of 0.5 seconds, the fourth brings 2.0 down to 0 and the network is looked at once.
  check_time_ -= delta_seconds;
  if (check_time_ > 0.0f) {
    return;
  }
  is_check_ = false;
  if (NetworkInspectionManager::Instance().IsHaveNetwork()) {
    CloseBox();
  } else {
    view_.ShowQuestion(show_close_button_);
  }
}

void NetWorkTipBox::CloseBox() {
  if (is_closed_) {
    return;
  }
  // Set before the view and the callback are called, so a close that comes back from either of
  // them returns at the guard.
  is_closed_ = true;
  is_check_ = false;
  view_.Close();
  // The callback moves into a local, so it stays alive even if running it destroys this box.
  if (const std::function<void()> on_close = std::move(on_close_call_)) {
    on_close();
  }
}

}  // namespace escape
