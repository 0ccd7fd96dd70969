#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace escape {

// A listener list whose walks are safe against changes: Add and Remove replace the list by a changed copy, so
// a walk already running keeps the list as it was when it began (a listener removed ahead of the walk still
// hears the announcement in progress; one added during the walk first hears the next one). Items are not
// owned; an owner removes itself before it goes.
template <typename T>
class RemoveOnCopyList {
 public:
  void Add(T* item) {
    auto next = std::make_shared<std::vector<T*>>(*data_);
    next->push_back(item);
    data_ = std::move(next);
  }

  // Removes the first occurrence; nothing when absent.
  void Remove(T* item) {
    const auto found = std::find(data_->begin(), data_->end(), item);
    if (found == data_->end()) {
      return;
    }
    auto next = std::make_shared<std::vector<T*>>(*data_);
    next->erase(next->begin() + (found - data_->begin()));
    data_ = std::move(next);
  }

  void Clear() { data_ = std::make_shared<const std::vector<T*>>(); }

  std::size_t Count() const { return data_->size(); }
  bool Contains(const T* item) const { return std::find(data_->begin(), data_->end(), item) != data_->end(); }

  // Calls action on every item of the list as it is now, in the order added. An exception ends the walk.
  template <typename Action>
  void ForEach(Action&& action) const {
    const std::shared_ptr<const std::vector<T*>> snapshot = data_;
    for (T* item : *snapshot) {
      action(*item);
    }
  }

 private:
  std::shared_ptr<const std::vector<T*>> data_ = std::make_shared<const std::vector<T*>>();
};

}  // namespace escape
