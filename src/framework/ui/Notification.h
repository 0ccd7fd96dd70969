#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace escape {

// A multicast notification: listeners run in the order added. A listener removed while the notification is
// being raised does not run any more; one added meanwhile waits for the next raise.
template <typename... Args>
class Notification {
 public:
  using Listener = std::function<void(Args...)>;

  // The id for RemoveListener, never 0.
  int AddListener(Listener listener) {
    listeners_.push_back({++last_id_, std::move(listener)});
    return last_id_;
  }
  void RemoveListener(int id) {
    for (Entry& entry : listeners_) {
      if (entry.id == id) {
        entry.id = 0;
      }
    }
    if (raise_depth_ == 0) {
      Purge();
    }
  }

  void Raise(Args... args) {
    ++raise_depth_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (listeners_[i].id != 0) {
        Listener listener = listeners_[i].listener;
        listener(args...);
      }
    }
    if (--raise_depth_ == 0) {
      Purge();
    }
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };

  void Purge() {
    std::erase_if(listeners_, [](const Entry& entry) { return entry.id == 0; });
  }

  std::vector<Entry> listeners_;
  int last_id_ = 0;
  int raise_depth_ = 0;
};

}  // namespace escape
