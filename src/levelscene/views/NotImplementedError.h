#pragma once

#include <stdexcept>
#include <string>

namespace escape {

// A board-view operation or a content kind the level scene does not provide.
class NotImplementedError : public std::logic_error {
 public:
  explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace escape
