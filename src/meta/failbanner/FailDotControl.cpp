/*
 * Keeps a row of page dots that grows when more banners come and hides the spare dots instead of
 * destroying them. Refresh switches every mark off, so Show has to follow it to mark the current
 * page.
 */
#include "meta/failbanner/FailDotControl.h"

#include <algorithm>

#include "framework/ui/UIManager.h"
#include "meta/failbanner/FailDotItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {

void FailDotControl::Refresh(int banner_count) {
  _bannerCount = banner_count;
  // One banner needs no dots. Going from 4 banners to 2 keeps four dots in the list with the last
  // two inactive.
  const int shown = banner_count < 2 ? 0 : banner_count;
  while (static_cast<int>(_dots.size()) < shown && _dotParent != nullptr) {
    platform::GameObject* dot_object = UIManager::Instantiate(_dotTemplate, *_dotParent);
    FailDotItem* dot = dot_object != nullptr ? dot_object->GetComponent<FailDotItem>() : nullptr;
    if (dot == nullptr) {
      platform::Log::Error("FailDotControl: \"", _dotTemplate, "\" gives no dot");
      // The list did not grow, so without leaving here the loop would never end.
      break;
    }
    _dots.push_back(dot);
  }
  for (int at = 0; at < static_cast<int>(_dots.size()); ++at) {
    _dots[at]->GetGameObject().SetActive(at < shown);
    _dots[at]->SetShowState(false);
  }
}

void FailDotControl::Show(int index) {
  if (_bannerCount < 2) {
    return;
  }
  // An index of -1, before a page is selected, marks the first dot.
  const int current = std::max(index, 0);
  if (current >= static_cast<int>(_dots.size())) {
    return;
  }
  for (int at = 0; at < static_cast<int>(_dots.size()); ++at) {
    _dots[at]->SetShowState(at == current);
  }
}

int FailDotControl::ShownCount() const {
  return static_cast<int>(std::count_if(
      _dots.begin(), _dots.end(), [](const FailDotItem* dot) { return dot->GetGameObject().ActiveSelf(); }));
}

}  // namespace escape
