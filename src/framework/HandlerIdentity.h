#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace escape {

// Who a handler is, so that it can be found again to unregister it: an object and its member function, a free
// function, or a fresh token for any other callable (copies of one handler share its token).
class HandlerIdentity {
 public:
  template <typename Owner, typename Method>
  static HandlerIdentity OfMember(const Owner* owner, Method method) {
    static_assert(sizeof(Method) <= sizeof(callee_), "member function pointer does not fit");
    HandlerIdentity identity(Kind::Member, owner);
    std::memcpy(identity.callee_.data(), &method, sizeof(Method));
    return identity;
  }

  template <typename Function>
  static HandlerIdentity OfFunction(Function* function) {
    static_assert(sizeof(function) <= sizeof(callee_), "function pointer does not fit");
    HandlerIdentity identity(Kind::Function, nullptr);
    std::memcpy(identity.callee_.data(), &function, sizeof(function));
    return identity;
  }

  static HandlerIdentity Fresh();

  bool operator==(const HandlerIdentity& other) const = default;

 private:
  enum class Kind : std::uint8_t { Member, Function, Token };

  HandlerIdentity(Kind kind, const void* target) : kind_(kind), target_(target) {}

  Kind kind_;
  const void* target_;
  std::array<unsigned char, 2 * sizeof(void*)> callee_{};
};

}  // namespace escape
