#pragma once

#include <stdexcept>
#include <string>

namespace escape {

// A broken invariant of the puzzle model, carrying its short fixed text ("state err", "bounds overflow",
// ...).
class PuzzleError : public std::logic_error {
 public:
  explicit PuzzleError(const std::string& text) : std::logic_error(text) {}
};

}  // namespace escape
