#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "puzzle/document/EscapeLevelDocuments.h"

namespace escape::fuzz {

// Which of a level's three documents the fuzzer writes.
enum class FuzzedDocument { Map, Goal, Station };

// Reads and validates a level with the fuzzed bytes as one document and the first sample level's other two.
// A refusal comes back empty; anything but a document error escapes to the fuzzer as a crash. The first call
// silences the log, which would otherwise dominate the run time.
std::optional<EscapeLevelDocuments> LoadFuzzedLevel(FuzzedDocument which, const std::uint8_t* data,
                                                    std::size_t size);

// Loads accepted documents into the model, as the level scene would, and releases it again.
void LoadIntoModel(const EscapeLevelDocuments& documents);

}  // namespace escape::fuzz
