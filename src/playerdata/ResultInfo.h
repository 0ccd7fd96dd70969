#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http/HttpTypes.h"

namespace escape {

enum class RequestState { Success = 0, Aborted = 1, Fail = 2 };

constexpr std::string_view RequestStateName(RequestState state) {
  switch (state) {
    case RequestState::Success:
      return "Success";
    case RequestState::Aborted:
      return "Aborted";
    case RequestState::Fail:
      return "Fail";
  }
  return "Fail";
}

// The outcome of one attempt of a game-service request.
struct ResultInfo {
  std::string Key;
  // Handed back untouched.
  std::any Tag;
  RequestState State = RequestState::Fail;
  // Absent after a custom time-out and whenever the transfer produced no answer.
  std::optional<platform::HttpResponse> Response;
};

}  // namespace escape
