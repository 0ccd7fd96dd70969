#pragma once

#include "puzzle/seam/IEscapeBarrierView.h"
#include "puzzle/seam/IEscapeContentView.h"
#include "puzzle/seam/IEscapeHoleView.h"

namespace escape {

// The board's view: content views by content id.
class IEscapeMapView {
 public:
  virtual ~IEscapeMapView() = default;
  // Null when the content has no view.
  virtual IEscapeContentView* FindContentView(int content_id) = 0;
  // Null when the id has no view or is no hole.
  virtual IEscapeHoleView* FindHoleView(int hole_id) = 0;
  // Null when the id has no view or is no up-down barrier.
  virtual IEscapeBarrierView* FindBarrierView(int barrier_id) = 0;
  // Releases and forgets the view of that id; nothing when there is none.
  virtual void ReleaseContent(int content_id) = 0;
};

}  // namespace escape
