#pragma once

#include "platform/core/Component.h"

namespace escape {

// Base of every screen shown on a layer. Its layer controller decides when it is shown, hidden and closed.
class LayerContainer : public platform::Component {
 public:
  // The layer number it was placed on; 0 before that.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Activates its object.
  virtual void OnShown();
  // Deactivates its object.
  virtual void OnHide();
  // Destroys its object at the end of the frame.
  virtual void OnClose();

  // Asks its layer to close it; without that layer, closes itself.
  void Close();

 protected:
  // Subclasses that override it call this one: a container destroyed by any means leaves its layer.
  void OnDestroy() override;

 private:
  int layer_ = 0;
};

}  // namespace escape
