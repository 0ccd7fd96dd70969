/*
 * Maps request methods and result states to fixed names, returned as views of string literals,
 * which stay valid for the whole program.
 */
#include "platform/http/HttpTypes.h"

namespace platform {

std::string_view HttpMethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get:
      return "GET";
    case HttpMethod::Post:
      return "POST";
    case HttpMethod::Put:
      return "PUT";
    case HttpMethod::Delete:
      return "DELETE";
    case HttpMethod::Head:
      return "HEAD";
  }
  // Reached only by a value outside the enumerators; with no default label, a compiler can warn
  // about an unhandled one.
  return "GET";
}

std::string_view HttpResultStateName(HttpResultState state) {
  switch (state) {
    case HttpResultState::Finished:
      return "Finished";
    case HttpResultState::Aborted:
      return "Aborted";
    case HttpResultState::Failed:
      return "Failed";
    case HttpResultState::ConnectionTimedOut:
      return "ConnectionTimedOut";
    case HttpResultState::ProcessingTimedOut:
      return "ProcessingTimedOut";
  }
  return "Failed";
}

}  // namespace platform
