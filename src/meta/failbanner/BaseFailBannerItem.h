#pragma once

#include "platform/core/Component.h"

namespace escape {

// Marks the root of a fail banner's content; the banner's own offer component stands below it.
class BaseFailBannerItem : public platform::Component {};

}  // namespace escape
