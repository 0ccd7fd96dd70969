#pragma once

namespace escape {

// How a failed level was revived.
enum class ReviveWay { None = 0, Ad = 1, GoldCoin = 2, Gift = 3, GemPass = 4 };

}  // namespace escape
