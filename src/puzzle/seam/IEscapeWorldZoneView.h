#pragma once

namespace escape {

// The board's views as a whole, for what a revive puts back.
class IEscapeWorldZoneView {
 public:
  virtual ~IEscapeWorldZoneView() = default;
  // Destroys every man-carrier view still present under the effect root.
  virtual void DestroyAllUfoViews() = 0;
  // Every man view on the board shows his gem again and hides his disappearance.
  virtual void ReviveRecoverAllMen() = 0;
  // Puts the man's view back on his tile, unrotated at scale 1; nothing when he has no view.
  virtual void ResetManView(int man_id) = 0;
};

}  // namespace escape
