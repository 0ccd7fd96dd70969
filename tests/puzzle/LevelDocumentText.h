#pragma once

#include <string>

#include "puzzle/document/EscapeLevelDocuments.h"

namespace escape::test {

// A level's three documents as text, in the form the level reader takes.
struct LevelDocumentTexts {
  std::string Map;
  std::string Goal;
  std::string Station;
};

// Level records written back as documents (a field at its default is left out, as the reader reads an absent
// key), and documents read through the reader and the validator as a level loads them.
class LevelDocumentText {
 public:
  static LevelDocumentTexts Write(const EscapeLevelDocuments& documents);
  // Throws LevelDocumentError naming the document in names that the reader or the validator refuses.
  static EscapeLevelDocuments Read(const LevelDocumentTexts& texts, const EscapeLevelDocumentNames& names);
};

}  // namespace escape::test
