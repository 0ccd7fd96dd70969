#pragma once

#include <stdexcept>
#include <string>

namespace escape {

// An operation that the object's current state forbids, such as changing a handler list while it is walked.
class InvalidOperationError : public std::logic_error {
 public:
  explicit InvalidOperationError(const std::string& text) : std::logic_error(text) {}
};

}  // namespace escape
