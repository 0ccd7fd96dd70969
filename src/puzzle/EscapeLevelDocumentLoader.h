#pragma once

#include <optional>
#include <string>

#include "framework/ITextAssetSource.h"
#include "puzzle/EscapeLevelDocuments.h"

namespace escape {

// Reads a level's three documents (map, station, goal) and validates them. A level whose documents are
// missing, unreadable or break a rule gets no records and one error line naming the document, the field and
// the tile; it must not be started.
class EscapeLevelDocumentLoader {
public:
  struct Result {
    std::optional<EscapeLevelDocuments> Documents;
    // Empty on success.
    std::string Error;
  };

  static Result Load(ITextAssetSource& source, const EscapeLevelDocumentNames& names);
};

}  // namespace escape
