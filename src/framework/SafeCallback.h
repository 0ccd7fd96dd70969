#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace escape {

// Anything that tells whether the scene object behind it still exists (the engine's weak handles).
template <typename Handle>
concept LivenessHandle = requires(const Handle& handle) {
  { handle.IsAlive() } -> std::convertible_to<bool>;
};

// A callback handed over for later, with the scene object it calls into when there is one; ExtendAction skips
// it once that object is destroyed. A callback bound to no scene object always runs.
template <typename... Args>
class SafeCallback {
 public:
  SafeCallback() = default;

  template <typename Callable>
  requires(std::invocable<Callable&, Args...> && !std::same_as<std::remove_cvref_t<Callable>, SafeCallback>)
      SafeCallback(Callable call)
      : call_(std::move(call)) {}

  template <LivenessHandle Target, typename Callable>
  requires std::invocable<Callable&, Args...> SafeCallback(Target target, Callable call)
      : call_(std::move(call)), is_target_alive_([target = std::move(target)] { return target.IsAlive(); }) {}

  bool IsEmpty() const { return !call_; }
  bool IsTargetDestroyed() const { return is_target_alive_ && !is_target_alive_(); }
  void operator()(Args... args) const { call_(std::forward<Args>(args)...); }

 private:
  std::function<void(Args...)> call_;
  std::function<bool()> is_target_alive_;
};

}  // namespace escape
