#pragma once

namespace platform {

// The impact strengths a phone's haptics offer.
enum class HapticKind { Lightest, Light, Medium, Heavy };

}  // namespace platform
