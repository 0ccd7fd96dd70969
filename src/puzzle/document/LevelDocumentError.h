#pragma once

#include <stdexcept>
#include <string>

namespace escape {

// A level document that cannot be used: the message names the document, the field and, for tiles, the
// coordinate.
class LevelDocumentError : public std::runtime_error {
 public:
  LevelDocumentError(const std::string& document, const std::string& field, const std::string& reason)
      : std::runtime_error(document + ": " + field + ": " + reason) {}
};

}  // namespace escape
