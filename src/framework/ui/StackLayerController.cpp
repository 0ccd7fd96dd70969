/*
 * Keeps a pile of weak handles and passes the shown state between screens: an arriving screen
 * hides the top one, and closing the top shows the one below. Screens can vanish by other means,
 * so the changing operations purge dead handles before they use the top.
 */
#include "framework/ui/StackLayerController.h"

#include "framework/ui/LayerContainer.h"

#include <algorithm>

namespace escape {

bool StackLayerController::PurgeGone() {
  // Must be read before the erase, after which back() may be a different screen.
  const bool top_gone = !content_stack_.empty() && !IsLive(content_stack_.back());
  std::erase_if(content_stack_,
                [](const platform::WeakHandle<LayerContainer>& entry) { return !IsLive(entry); });
  return top_gone;
}

void StackLayerController::ShowTop() {
  if (!content_stack_.empty()) {
    content_stack_.back()->OnShown();
  }
}

void StackLayerController::OnNewContent(LayerContainer& container) {
  // The result is not needed: a screen uncovered by the purge would be hidden again at once.
  PurgeGone();
  if (!content_stack_.empty()) {
    content_stack_.back()->OnHide();
  }
  content_stack_.emplace_back(&container);
  container.OnShown();
  RaiseContentAdded(container);
}

void StackLayerController::CloseCurrent() {
  PurgeGone();
  if (content_stack_.empty()) {
    return;
  }
  LayerContainer* closing = content_stack_.back().Get();
  // Popped before OnClose, so a ForgetDestroyed call arriving during the close finds nothing and
  // does not show the screen below a second time.
  content_stack_.pop_back();
  closing->OnClose();
  RaiseContentClosed();
  ShowTop();
}

void StackLayerController::CloseContent(LayerContainer& container) {
  if (PurgeGone()) {
    ShowTop();
  }
  const auto found = std::find_if(content_stack_.begin(), content_stack_.end(),
                                  [&container](const auto& entry) { return entry.Get() == &container; });
  if (found == content_stack_.end()) {
    return;
  }
  // With A, B, C piled up, closing C goes through CloseCurrent and shows B; closing B just removes
  // it, and C stays shown.
  if (found + 1 == content_stack_.end()) {
    CloseCurrent();
    return;
  }
  content_stack_.erase(found);
  container.OnClose();
  RaiseContentClosed();
}

void StackLayerController::CloseAll() {
  PurgeGone();
  if (content_stack_.empty()) {
    return;
  }
  // The pile is emptied before the first OnClose, so code running during the closes sees an empty
  // layer. One closed event stands for the whole pile.
  const std::vector<platform::WeakHandle<LayerContainer>> closing = std::move(content_stack_);
  content_stack_.clear();
  for (const auto& entry : closing) {
    if (LayerContainer* live = entry.Get()) {
      live->OnClose();
    }
  }
  RaiseContentClosed();
}

int StackLayerController::ContentCount() const {
  return static_cast<int>(std::count_if(content_stack_.begin(), content_stack_.end(),
                                        [](const auto& entry) { return IsLive(entry); }));
}

LayerContainer* StackLayerController::CurrentContainer() const {
  for (auto entry = content_stack_.rbegin(); entry != content_stack_.rend(); ++entry) {
    if (IsLive(*entry)) {
      return entry->Get();
    }
  }
  return nullptr;
}

void StackLayerController::ForgetDestroyed(LayerContainer& container) {
  const bool was_top = !content_stack_.empty() && content_stack_.back().Key() == &container;
  std::erase_if(content_stack_, [&container](const auto& entry) { return entry.Key() == &container; });
  // PurgeGone stands first because || would skip it whenever was_top is true.
  if (PurgeGone() || was_top) {
    ShowTop();
  }
}

}  // namespace escape
