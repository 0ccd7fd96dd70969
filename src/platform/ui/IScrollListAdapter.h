#pragma once

#include <memory>

namespace platform {

class GameObject;
class ViewsHolder;

// What a RecyclingScrollList asks of the game about its items.
class IScrollListAdapter {
 public:
  // A new row for the item, its root made under `content`; null when it cannot be made (logged by the list).
  virtual std::unique_ptr<ViewsHolder> CreateViewsHolder(int index, GameObject& content) = 0;
  // Shows holder.ItemIndex() in the holder.
  virtual void UpdateViewsHolder(ViewsHolder& holder) = 0;
  // Whether an idle holder may show the item (rows of another type may not).
  virtual bool IsRecyclable(const ViewsHolder& /*holder*/, int /*index*/, double /*size*/) { return true; }
  // The item's length along the list; 0 or less takes the list's default.
  virtual double ItemSize(int /*index*/) { return 0; }

 protected:
  ~IScrollListAdapter() = default;
};

}  // namespace platform
