#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace escape {

// An event of the patch update: handlers added and removed by id, raised in the order added. A handler added
// or removed while the event is raised takes effect from the next raise.
template <typename... Args>
class PatchEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    handlers_.emplace_back(next_id_, std::move(handler));
    return next_id_++;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  void Raise(Args... args) const {
    const auto handlers = handlers_;
    for (const auto& [id, handler] : handlers) {
      handler(args...);
    }
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int next_id_ = 1;
};

}  // namespace escape
