#include "framework/HandlerIdentity.h"

namespace escape {

HandlerIdentity HandlerIdentity::Fresh() {
  // Tokens only need to differ from each other; a wrap would take 2^64 handlers.
  static std::uint64_t last_token = 0;
  HandlerIdentity identity(Kind::Token, nullptr);
  const std::uint64_t token = ++last_token;
  std::memcpy(identity.callee_.data(), &token, sizeof(token));
  return identity;
}

}  // namespace escape
