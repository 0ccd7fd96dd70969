#pragma once

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"

namespace platform {
class ShapeRenderer;
}

namespace escape {

class EscapeSubStationData;
class EscapeWorldLabel;

// One 32-seat block of the station: its plate and the count of free seats.
class EscapeSubStation32Mono final : public platform::Component {
 public:
  using platform::Component::OnCreate;

  // Reads the record while the level runs.
  void OnCreate(const EscapeSubStationData& data);
  void UpdateText();
  // The fit's scale: the adapted bounds are the design bounds times it.
  void SetAdaptScale(double scale);
  double AdaptScale() const { return adapt_scale_; }
  platform::Bounds AdaptedBounds() const;
  const platform::Bounds& DesignBounds() const { return _bounds; }

  platform::Bounds _bounds{{0, 0, 0}, {2, 0.1, 1}};
  platform::ShapeRenderer* _bgSprite = nullptr;
  EscapeWorldLabel* _text = nullptr;

 private:
  const EscapeSubStationData* data_ = nullptr;
  double adapt_scale_ = 1;
};

}  // namespace escape
