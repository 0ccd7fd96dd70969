#pragma once

#include "platform/core/WeakHandle.h"

namespace escape {

class LayerContainer;
class LayerController;

// Decides what one layer does with its screens when one arrives or leaves.
class LayerControllerBase {
 public:
  virtual ~LayerControllerBase() = default;

  LayerController* Controller() const { return controller_; }
  int Layer() const { return layer_; }
  void Attach(LayerController& controller, int layer) {
    controller_ = &controller;
    layer_ = layer;
  }

  virtual void OnNewContent(LayerContainer& container) = 0;
  virtual void CloseCurrent() = 0;
  virtual void CloseContent(LayerContainer& container) = 0;
  virtual void CloseAll() = 0;
  // Screens that are neither destroyed nor being destroyed count.
  virtual int ContentCount() const = 0;
  // Null when there is none.
  virtual LayerContainer* CurrentContainer() const = 0;
  // The container is being destroyed, by its layer or by other means: the layer lets go of it without
  // closing it again.
  virtual void ForgetDestroyed(LayerContainer& container) = 0;

 protected:
  static bool IsLive(const platform::WeakHandle<LayerContainer>& container);
  void RaiseContentAdded(LayerContainer& container);
  void RaiseContentClosed();

 private:
  LayerController* controller_ = nullptr;
  int layer_ = 0;
};

}  // namespace escape
