#pragma once

namespace platform {

// The type a preference value was stored with; reading it as another type yields the caller's default.
enum class PreferenceKind { Int = 0, Float = 1, String = 2 };

}  // namespace platform
