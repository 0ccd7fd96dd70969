#pragma once

#include <cstddef>
#include <tuple>
#include <utility>

#include "framework/Event.h"

namespace escape {

// Base of the concrete events, with 0, 1, 2, 3 or 6 payload fields. A concrete event derives from one of
// these and adds nothing: `class LoadingProgressUpdatedEvent : public EventBase<float> {};`.
template <typename... Fields>
class EventBase : public Event {
  static_assert(sizeof...(Fields) <= 3 || sizeof...(Fields) == 6, "events carry 0, 1, 2, 3 or 6 fields");

 public:
  void Initialize(Fields... params) {
    Stamp();
    fields_ = std::tuple<Fields...>(std::move(params)...);
  }

  const auto& Field1() const requires(sizeof...(Fields) >= 1) { return std::get<0>(fields_); }
  const auto& Field2() const requires(sizeof...(Fields) >= 2) { return std::get<1>(fields_); }
  const auto& Field3() const requires(sizeof...(Fields) >= 3) { return std::get<2>(fields_); }
  const auto& Field4() const requires(sizeof...(Fields) >= 4) { return std::get<3>(fields_); }
  const auto& Field5() const requires(sizeof...(Fields) >= 5) { return std::get<4>(fields_); }
  const auto& Field6() const requires(sizeof...(Fields) >= 6) { return std::get<5>(fields_); }

 private:
  std::tuple<Fields...> fields_{};
};

}  // namespace escape
