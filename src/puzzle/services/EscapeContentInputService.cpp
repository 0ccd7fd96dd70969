/*
 * Turns one tap into at most one action on the board. A request passes the state checks, then goes
 * to the prop path if a prop is prepared, otherwise to the plain hole path, which queries the men
 * who can escape and posts their walk before the board updates. Many of these calls can end the
 * level and release the rules, so the code asks IsReleased again before it goes on. The caller's
 * response is tied to a guard object and so follows all of this work.
 */
#include "puzzle/services/EscapeContentInputService.h"

#include <exception>
#include <utility>

#include "framework/EventSender.h"
#include "platform/core/Log.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/seam/EscapeGuideEvents.h"
#include "puzzle/services/EscapeBombService.h"
#include "puzzle/services/EscapeFailService.h"
#include "puzzle/services/EscapeHoleService.h"
#include "puzzle/services/EscapeManOnMapService.h"
#include "puzzle/services/EscapeManWoodService.h"
#include "puzzle/services/EscapePropService_Rainbow.h"
#include "puzzle/services/EscapePropService_UFO.h"
#include "puzzle/services/EscapeUpDownBarrierService.h"

namespace escape {

using platform::Log;

namespace {

// Runs the response when the request leaves, whichever way it leaves.
class ResponseGuard {
 public:
  explicit ResponseGuard(std::function<void()> resp) : resp_(std::move(resp)) {}
  // A copy would run the same response a second time.
  ResponseGuard(const ResponseGuard&) = delete;
  ResponseGuard& operator=(const ResponseGuard&) = delete;
  ~ResponseGuard() {
    if (!resp_) {
      return;
    }
    // An exception that leaves a destructor ends the program, so a std::exception from the
    // response is logged here instead.
    try {
      resp_();
    } catch (const std::exception& error) {
      Log::Error("tap response failed: ", error.what());
    }
  }

 private:
  std::function<void()> resp_;
};

}  // namespace

// The list is emptied here, so a listener has to be added after Init to hear any tap.
void EscapeContentInputService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  hole_click_listeners_.Clear();
}

void EscapeContentInputService::Release() {
  hole_click_listeners_.Clear();
}

void EscapeContentInputService::RequestClickContent(int click_action_id, int content_id,
                                                    std::function<void()> resp) {
  // Built before the first check, so that a refused tap is answered too.
  const ResponseGuard guard(std::move(resp));
  if (!IsInitialised() || Parent().IsReleased()) {
    return;
  }
  HandleClick(click_action_id, content_id);
}

void EscapeContentInputService::HandleClick(int click_action_id, int content_id) {
  EscapeDataManager& data = Parent().Data();
  IEscapeTileContentData* content = data.MapData().FindContent(content_id);
  if (!data.GameStateData().IsUserActionConsiderValid() || content == nullptr) {
    return;
  }
  // Without views nothing else shields a hole that is gone, or still frozen, from taps.
  const bool is_refused_hole = content->GetContentType() == MapElementType::NormalHole &&
                               (!content->IsAttachedToMap() ||
                                static_cast<const EscapeTileContent_NormalHole&>(*content).IsIceLocked());
  // A prepared prop claims the tap whatever was hit: a refused hole, or content the prop cannot
  // use, does not fall through to a plain click.
  if (const std::optional<PropType> prop = data.GameStateData().TryGetPreparedProp()) {
    if (!is_refused_hole) {
      HandlePropClick(click_action_id, *content, *prop);
    }
    return;
  }
  if (content->GetContentType() == MapElementType::NormalHole && !is_refused_hole) {
    HandleHoleClick(click_action_id, content_id);
  }
  // Only a tap that moves someone checks the board, so a board blocked from the start would never fail.
  if (!Parent().IsReleased()) {
    // This is also reached by taps that moved nobody. If the hole click above has just started a
    // recheck, that one keeps its timer, because this call starts one only when none is running.
    Parent().Fail().EnsureRecheckMapBlocked();
  }
}

// UFO acts on a man and Rainbow on a normal hole; any other pair of prop and content leaves the
// board as it is. A use is recorded and counted before it is performed, since performing it may
// end the level.
void EscapeContentInputService::HandlePropClick(int click_action_id, IEscapeTileContentData& content,
                                                PropType prop) {
  const int content_id = content.GetContentId();
  const bool is_guiding = Parent().Seam().Player->IsPropGuiding();
  if (content.GetContentType() == MapElementType::Man && prop == PropType::UFO) {
    if (is_guiding) {
      EventSender::ScheduleEvent<IUFOGuideFinishEvent>(this);
    }
    const ManGroup group = Parent().PropUfo().Query(content_id);
    // With no men to lift, the tap ends before the use is recorded or counted.
    if (group.ManList.empty()) {
      return;
    }
    Parent().Seam().Controller->ActionRecorder().Record_PropUfo(click_action_id, content_id);
    Parent().PropUfo().Perform(click_action_id, group);
    Parent().Seam().Statistics->AddPropUseCount(PropType::UFO, 1);
    // The click is announced only if Perform has left the level in play.
    if (!Parent().IsReleased()) {
      Parent().Data().NotifyHoleClicked(content_id, PropType::UFO);
    }
  } else if (content.GetContentType() == MapElementType::NormalHole) {
    if (is_guiding) {
      EventSender::ScheduleEvent<IPropGuideEvent>(this, content_id);
    }
    if (prop == PropType::Rainbow) {
      // The answer comes before the query returns, so before the tap's response.
      Parent().Hole().QueryRainbowEscape(content_id, [this, click_action_id, content_id](const auto& info) {
        OnRainbowAnswer(click_action_id, content_id, info);
      });
    }
  }
}

void EscapeContentInputService::OnRainbowAnswer(int click_action_id, int hole_id,
                                                const EscapeManSearchAlg_Rainbow::RainbowEscapeInfo& info) {
  // An empty answer cancels the prepared prop, and no use is recorded or counted.
  if (info.IsEmpty()) {
    Parent().PropRainbow().CancelPrepare(true);
    return;
  }
  Parent().Seam().Controller->ActionRecorder().Record_PropRainbow(click_action_id, hole_id);
  Parent().Seam().Statistics->AddPropUseCount(PropType::Rainbow, 1);
  Parent().PropRainbow().Perform(click_action_id, hole_id, info);
  if (!Parent().IsReleased()) {
    Parent().Data().NotifyHoleClicked(hole_id, PropType::Rainbow);
  }
}

void EscapeContentInputService::HandleHoleClick(int click_action_id, int hole_id) {
  const EscapeLevelSeam& seam = Parent().Seam();
  if (seam.MapView != nullptr) {
    if (IEscapeContentView* view = seam.MapView->FindContentView(hole_id)) {
      view->PlayClickEff();
    }
  }
  const std::vector<ManGroup> rs =
      Parent().Hole().QueryEscape(hole_id, 32, true, EscapeManSearchAlg::QueryExtraOption::None);
  // The listeners are told before the empty check, so they hear of fruitless taps as well.
  hole_click_listeners_.ForEach([&](IHoleClickListener& listener) { listener.OnHoleClickResult(rs); });
  // A fruitless tap costs nothing: no step is counted or recorded, the barriers do not flip, and
  // neither bombs nor wood are updated.
  if (rs.empty()) {
    seam.Audio->PlaySound("HoleClickInvalid");
    seam.Tracking->Swap_Operation(false, 0, 0, "");
    return;
  }
  seam.Audio->PlaySound("HoleClick");
  const int player_level = seam.Player->Level();
  if (player_level == 1 || player_level == 2) {
    EventSender::ScheduleEvent<IGuideHole>(this, hole_id);
  }
  // The step and the click are stored before the men are sent off, because PostEscape may already
  // end the level.
  seam.Statistics->AddValidStep(1);
  seam.Controller->ActionRecorder().RecordHole_NormalClick(click_action_id, hole_id);
  Parent().ManOnMap().PostEscape(click_action_id, hole_id, rs, false);
  // Each step below may end the level, which releases the rules; what is left then must not run.
  if (Parent().IsReleased()) {
    return;
  }
  Parent().Data().NotifyHoleClicked(hole_id, std::nullopt);
  if (Parent().IsReleased()) {
    return;
  }
  UpdateDataAfterClickProcessed();
  if (Parent().IsReleased()) {
    return;
  }
  // This follows the failure check of the step above, so that check sees the bombs as they were
  // before this update.
  Parent().Bomb().PostBombUpdate();
  if (Parent().IsReleased()) {
    return;
  }
  Parent().ManWood().PostManWoodUpdate();
}

void EscapeContentInputService::UpdateDataAfterClickProcessed() {
  // The flip comes first so that the failure check judges the new barrier positions: a hole that
  // this flip opens does not count as blocked.
  Parent().UpDownBarrier().ToggleUpDown();
  if (!Parent().IsReleased()) {
    Parent().Fail().TryFailGame_AfterClickProcessed();
  }
}

}  // namespace escape
