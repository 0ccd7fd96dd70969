#pragma once

#include <functional>
#include <vector>

#include "framework/IEventSender.h"
#include "puzzle/model/ManGroup.h"
#include "puzzle/model/RemoveOnCopyList.h"
#include "puzzle/search/EscapeManSearchAlg_Rainbow.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

class EscapeTileContent_NormalHole;

// Where a tap on a board content enters the rules: a plain tap on a hole, a tap with a prop prepared, or
// nothing; a productive plain tap is followed by a fixed sequence of updates.
class EscapeContentInputService final : public EscapeSubServiceBase, public IEventSender {
 public:
  class IHoleClickListener {
   public:
    virtual ~IHoleClickListener() = default;
    // Every plain hole tap's query result, possibly empty.
    virtual void OnHoleClickResult(const std::vector<ManGroup>& rs) = 0;
  };

  void Init(EscapeService& parent) override;
  void Release() override;

  RemoveOnCopyList<IHoleClickListener>& HoleClickListeners() { return hole_click_listeners_; }

  // Handles one tap on the content of that id. resp (may be empty) runs exactly once when the request is
  // done, on every path, also when the request throws: the facade keeps board input locked until then.
  void RequestClickContent(int click_action_id, int content_id, std::function<void()> resp);
  // What closes a productive plain tap: the barriers flip, then the failure check.
  void UpdateDataAfterClickProcessed();

 private:
  void HandleClick(int click_action_id, int content_id);
  void HandlePropClick(int click_action_id, IEscapeTileContentData& content, PropType prop);
  void HandleHoleClick(int click_action_id, int hole_id);
  void OnRainbowAnswer(int click_action_id, int hole_id,
                       const EscapeManSearchAlg_Rainbow::RainbowEscapeInfo& info);

  RemoveOnCopyList<IHoleClickListener> hole_click_listeners_;
};

}  // namespace escape
