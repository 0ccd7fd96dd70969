/*
 * Answers which men a hole can reach and take, and updates holes after men have arrived.
 * QueryEscape and AnyHoleCanTake both go through FillAsk, so a tap and a check of the whole board
 * follow the same rules on colours and limits. The two update methods change the model first and
 * then the view, and a finished second layer leads on to the limit check of the hole beneath it.
 */
#include "puzzle/services/EscapeHoleService.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/model/PuzzleError.h"
#include "puzzle/services/EscapeHoleLockService.h"
#include "puzzle/services/EscapeManOnMapService.h"

namespace escape {

void EscapeHoleService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  // Both searches are bound to this map, so each Init builds them anew.
  escape_man_search_alg_ = std::make_unique<EscapeManSearchAlg>(parent.Data().MapData());
  rainbow_search_alg_ = std::make_unique<EscapeManSearchAlg_Rainbow>(parent.Data().MapData(), &parent.Bufs());
}

const EscapeTileContent_NormalHole& EscapeHoleService::RequireHole(int content_id) const {
  const IEscapeTileContentData* content = Parent().Data().MapData().FindContent(content_id);
  if (content == nullptr) {
    throw PuzzleError("no content with id " + std::to_string(content_id));
  }
  // The cast below relies on this test.
  if (content->GetContentType() != MapElementType::NormalHole) {
    throw PuzzleError("unknown operate");
  }
  return static_cast<const EscapeTileContent_NormalHole&>(*content);
}

std::vector<ManGroup> EscapeHoleService::QueryEscape(int content_id, int limit_count, bool recursive,
                                                     EscapeManSearchAlg::QueryExtraOption op) {
  EscapeManSearchAlg::HoleAsk ask;
  if (!FillAsk(RequireHole(content_id), limit_count, ask)) {
    return {};
  }
  return escape_man_search_alg_->QueryEscapes(ask.ColorIds, *ask.Covers, ask.LimitCount, recursive, op);
}

bool EscapeHoleService::AnyHoleCanTake(int limit_count, EscapeManSearchAlg::QueryExtraOption op) {
  const auto& holes = Parent().Data().GetAllContentByType(MapElementType::NormalHole);
  // Sized before the check starts: it keeps pointers to the asks it could not settle at once.
  if (hole_asks_.size() < holes.size()) {
    hole_asks_.resize(holes.size());
  }
  // The list of asks only grows and may be longer than this board needs, so the span cuts it to
  // the number of holes. An ask and its hole share the same index.
  return escape_man_search_alg_->AnyCanTake(
      std::span(hole_asks_.data(), holes.size()),
      [&](std::size_t index, EscapeManSearchAlg::HoleAsk& ask) {
        return FillAsk(static_cast<const EscapeTileContent_NormalHole&>(*holes[index]), limit_count, ask);
      },
      op);
}

bool EscapeHoleService::FillAsk(const EscapeTileContent_NormalHole& hole, int limit_count,
                                EscapeManSearchAlg::HoleAsk& ask) const {
  if (Parent().HoleLock().IsLocked(hole.GetContentId()) || hole.IsIceLocked() ||
      hole.State() == EscapeHoleState::Destroyed) {
    return false;
  }
  const EscapeManOnMapService& running = Parent().ManOnMap();
  // Cleared, not replaced, because AnyHoleCanTake hands in asks that still hold the colours of the
  // last check.
  ask.ColorIds.clear();
  // Only a pointer to the hole's covers is kept, so the ask must not outlive the hole.
  ask.Covers = &hole.Covers();
  int limit = limit_count;
  int layer_color = 0;
  int layer_need = 0;
  // While the second layer is active, it alone sets the colour and the limit; the hole's own
  // colours and limit play no part.
  if (hole.IsSecondLayerActive(layer_color, layer_need)) {
    ask.ColorIds.push_back(layer_color);
    // With a need of 5, 3 men already running and a limit_count of 4, the limit is min(5 - 3, 4) =
    // 2.
    limit = std::min(layer_need - running.RunningManCount(hole.GetContentId(), layer_color), limit_count);
  } else {
    ask.ColorIds.push_back(hole.ColorId());
    if (hole.IsMultiColorHole()) {
      ask.ColorIds.push_back(hole.MultiColorId());
    }
    if (hole.IsLimit()) {
      limit = std::min(hole.RemainLimitCount() - running.RunningManCount(hole.GetContentId(), hole.ColorId()),
                       limit_count);
    }
  }
  // More men may be running than there is room left: 2 places and 3 runners give -1, which becomes
  // 0. The hole still counts as open, so the result is true with a limit of 0.
  ask.LimitCount = std::max(limit, 0);
  return true;
}

void EscapeHoleService::QueryRainbowEscape(
    int content_id, const std::function<void(const EscapeManSearchAlg_Rainbow::RainbowEscapeInfo&)>& resp) {
  // The search runs, and a wrong id throws, even when resp is empty.
  const EscapeManSearchAlg_Rainbow::RainbowEscapeInfo info =
      rainbow_search_alg_->QueryEscape_Rainbow(RequireHole(content_id));
  if (resp) {
    resp(info);
  }
}

void EscapeHoleService::TryUpdateLimitHole(int hole_id, int action_id) {
  // The model is updated before the view is looked up, so the hole is destroyed even when it has
  // no view.
  const bool destroyed = Parent().Data().TryDestroyLimitHole(hole_id, action_id);
  IEscapeMapView* map_view = Parent().Seam().MapView;
  IEscapeHoleView* view = map_view != nullptr ? map_view->FindHoleView(hole_id) : nullptr;
  if (view == nullptr) {
    return;
  }
  view->UpdateLimitUI();
  if (destroyed) {
    Parent().Seam().Audio->PlaySound("HoleClear");
    view->PlayLimitOverHidden();
    // The content is released last, after the final use of view.
    map_view->ReleaseContent(hole_id);
  }
}

void EscapeHoleService::TryUpdateSecondLayerHole(int hole_id, int action_id) {
  const bool destroyed = Parent().Data().TryDestroySecondLayerHole(hole_id, action_id);
  IEscapeMapView* map_view = Parent().Seam().MapView;
  if (IEscapeHoleView* view = map_view != nullptr ? map_view->FindHoleView(hole_id) : nullptr) {
    view->UpdateSecondLayerHoleUI();
    if (destroyed) {
      Parent().Seam().Audio->PlaySound("HoleClear");
      // Only the layer is hidden here. The hole stays on the map unless TryUpdateLimitHole finds
      // its limit used up as well.
      view->PlaySecondLayerHoleHidden();
    }
  }
  // The first layer may be used up by the men held back under the second: the model must hear of it with or
  // without a view.
  if (destroyed) {
    TryUpdateLimitHole(hole_id, action_id);
  }
}

}  // namespace escape
