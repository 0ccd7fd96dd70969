/*
 * Keeps callbacks that open pop-ups and runs one per Pop. Push only stores an entry, so a caller
 * must ask for each one. OnUpdate opens nothing; it only logs a queue that stands still.
 */
#include "startup/home/PopUpManager.h"

#include <algorithm>

#include "framework/ui/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace escape {

void PopUpManager::Push(bool is_guide, MainSceneEntranceType entrance_type, CreatorFunction creator,
                        bool first) {
  // The pointer is tested before the function it holds. Duplicates are found by pointer, so equal
  // callbacks in two separate pointers are both accepted.
  if (creator == nullptr || !*creator || IsContains(creator)) {
    platform::Log::Error("PopUpManager repeat add:", MainSceneEntranceTypeName(entrance_type));
    return;
  }
  PopData data{entrance_type, std::move(creator), is_guide};
  if (first) {
    pop_content_creators_.push_front(std::move(data));
  } else {
    pop_content_creators_.push_back(std::move(data));
  }
}

bool PopUpManager::Pop() {
  if (pop_content_creators_.empty()) {
    return false;
  }
  now_pop_data_ = pop_content_creators_.front();
  // The entry leaves the queue before its creator runs, so the creator may push the same callback
  // again.
  pop_content_creators_.pop_front();
  (*now_pop_data_->Creator)();
  return true;
}

bool PopUpManager::IsContains(const CreatorFunction& creator) const {
  return std::any_of(pop_content_creators_.begin(), pop_content_creators_.end(),
                     [&](const PopData& data) { return data.Creator == creator; });
}

void PopUpManager::OnUpdate() {
  timer_ += GetEngine().GetClock().DeltaTime();
  // The remainder is kept: at 2.3 seconds the check runs twice and 0.3 stays.
  while (timer_ >= 1.0) {
    timer_ -= 1.0;
    if (UIManager::GetPopCount() != 0 || pop_content_creators_.empty() || !now_pop_data_.has_value()) {
      continue;
    }
    const std::string_view type_name = MainSceneEntranceTypeName(now_pop_data_->EntranceType);
    if (now_pop_data_->IsGuide) {
      platform::Log::Error("PopUpManager now guide type: ", type_name);
    } else {
      platform::Log::Error("PopUpManager pop is break: ", pop_content_creators_.size(),
                           ", now pop type: ", type_name);
    }
  }
}

}  // namespace escape
