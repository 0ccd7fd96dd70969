#pragma once

#include "puzzle/document/EscapeLevelDocuments.h"

namespace escape {

// The rules the model and the searches rely on, checked once when a level's documents are read: even board
// sides; holes, wood, barriers and entrances anchored at even coordinates and wholly on the board; men in
// aligned 2 x 2 blocks of one kind; no two contents on one tile; square 2 x 2 entrances with whole rounds;
// limits and goal counts in multiples of 4; covers and lock tiles on the board; unique box ids and lock
// colours; 32-seat station blocks.
class EscapeLevelValidator {
 public:
  // documents_paths names the documents in messages. Throws LevelDocumentError for the first broken rule.
  static void Validate(const EscapeLevelDocuments& documents, const EscapeLevelDocumentNames& document_paths);
};

}  // namespace escape
