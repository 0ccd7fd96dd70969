#include "levelscene/views/EscapeSubStation32Mono.h"

#include "levelscene/views/EscapeWorldLabel.h"
#include "puzzle/model/EscapeSubStationData.h"

namespace escape {

void EscapeSubStation32Mono::OnCreate(const EscapeSubStationData& data) {
  data_ = &data;
  UpdateText();
}

void EscapeSubStation32Mono::UpdateText() {
  if (_text != nullptr && data_ != nullptr) {
    _text->SetText(std::to_string(data_->LimitCount() - data_->UsedSeatCount()));
  }
}

void EscapeSubStation32Mono::SetAdaptScale(double scale) {
  adapt_scale_ = scale;
}

platform::Bounds EscapeSubStation32Mono::AdaptedBounds() const {
  return {_bounds.center, _bounds.extents * adapt_scale_};
}

}  // namespace escape
