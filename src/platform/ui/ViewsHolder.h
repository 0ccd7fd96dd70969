#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/WeakHandle.h"

namespace platform {

// One row object of a RecyclingScrollList, bound to one item at a time. Games derive from it to keep the
// row's components at hand. The list owns its holders; the root object lives under the list's content.
class ViewsHolder {
 public:
  explicit ViewsHolder(GameObject& root) : root_(&root) {}
  virtual ~ViewsHolder() = default;
  ViewsHolder(const ViewsHolder&) = delete;
  ViewsHolder& operator=(const ViewsHolder&) = delete;

  // Null once the root was destroyed.
  GameObject* Root() const { return root_.Get(); }
  // The item shown, -1 while idle.
  int ItemIndex() const { return item_index_; }

 private:
  friend class RecyclingScrollList;

  WeakHandle<GameObject> root_;
  int item_index_ = -1;
};

}  // namespace platform
