#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace escape {

class ActivityShareItemBase;
class CustomButton;
class SliderInfoBase;

// An info pager: the pages that have something to show, one at a time; each tap of its button slides the
// next one in. Tiles listed as dynamic are spread over pages made from a page template.
class SliderInfoContent final : public platform::Component {
 public:
  // The tap: slides to the next page, or runs OnEndCall when none is left.
  void Next();

  std::function<void()> OnClickCall;
  std::function<void()> OnEndCall;

  const std::vector<SliderInfoBase*>& Infos() const { return infos_; }
  SliderInfoBase* ShowNowPart() const { return show_now_part_; }
  std::size_t QueuedCount() const { return need_show_parts_.size(); }

 protected:
  void OnCreate() override;

 private:
  friend class CarouselComponentTypes;

  void BuildDynamicPages();
  bool StartsPage(std::size_t index) const;
  void SetTriggerInteractable(bool interactable) const;

  std::vector<SliderInfoBase*> infos_;
  CustomButton* trigger_button_ = nullptr;
  float one_show_time_ = 1;
  platform::GameObject* dynamic_root_ = nullptr;
  int dynamic_item_count_per_ = 4;
  std::vector<ActivityShareItemBase*> share_item_dynamic_;
  // A template path: dynamic pages are made from it.
  std::string activity_share_content_dynamic_;
  std::deque<SliderInfoBase*> need_show_parts_;
  SliderInfoBase* show_now_part_ = nullptr;
  double width_ = 0;
};

}  // namespace escape
