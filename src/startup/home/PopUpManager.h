#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "framework/SingletonMono.h"
#include "meta/home/MainSceneEntranceType.h"

namespace escape {

// The home's queue of pop-ups waiting to open, one at a time. A creator is identified by the shared callback
// it was pushed with.
class PopUpManager final : public SingletonMono<PopUpManager> {
 public:
  using CreatorFunction = std::shared_ptr<std::function<void()>>;
  struct PopData {
    MainSceneEntranceType EntranceType = MainSceneEntranceType::None;
    CreatorFunction Creator;
    bool IsGuide = false;
  };

  // An empty creator, or one already queued, is refused with an error line.
  void Push(bool is_guide, MainSceneEntranceType entrance_type, CreatorFunction creator, bool first);
  // Takes the first entry as the current one and runs its creator; false when the queue is empty.
  bool Pop();
  bool IsContains(const CreatorFunction& creator) const;
  void Clear() { pop_content_creators_.clear(); }
  std::size_t Count() const { return pop_content_creators_.size(); }
  const std::optional<PopData>& NowPopData() const { return now_pop_data_; }

 protected:
  // Once a second, while nothing is open and entries wait, says which one holds the queue.
  void OnUpdate() override;

 private:
  std::deque<PopData> pop_content_creators_;
  std::optional<PopData> now_pop_data_;
  double timer_ = 0;
};

}  // namespace escape
