/*
 * Gates taps by a set of held reasons, and makes a reveal an error for views that do not override
 * it.
 */
#include "levelscene/views/AbsEscapeTileContentMono.h"

#include "levelscene/views/NotImplementedError.h"

namespace escape {

// Reasons are kept as a set, not counted: holding "a" twice and dropping it once frees it.
void AbsEscapeTileContentMono::SetClickEnable(bool b, const std::string& reason) {
  if (b) {
    disable_click_reason_.erase(reason);
    click_enable_ = disable_click_reason_.empty();
  } else {
    disable_click_reason_.insert(reason);
    click_enable_ = false;
  }
}

void AbsEscapeTileContentMono::PlayUnHidden() {
  throw NotImplementedError("PlayUnHidden is not implemented by " + TypeName());
}

}  // namespace escape
