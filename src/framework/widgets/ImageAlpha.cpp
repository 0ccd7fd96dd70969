/*
 * Sets the threshold once at start; an object without an image is left alone.
 */
#include "framework/widgets/ImageAlpha.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace escape {

void ImageAlpha::OnStart() {
  if (platform::Image* image = GetGameObject().GetComponent<platform::Image>()) {
    image->SetAlphaHitThreshold(kThreshold);
  }
}

}  // namespace escape
