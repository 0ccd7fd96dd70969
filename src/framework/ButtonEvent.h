#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace escape {

class CustomButton;

// One of a button's event lists; its listeners receive the button, in the order they were added. A listener
// added while the list runs waits for the next time.
class ButtonEvent {
 public:
  using Listener = std::function<void(CustomButton&)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(CustomButton& button) const {
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
      listener(button);
    }
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace escape
