#pragma once

#include "platform/ui/Graphic.h"

namespace escape {

// A plain rectangle in its template colour that serves as a touch target.
class UIRaycastTarget final : public platform::Graphic {};

}  // namespace escape
