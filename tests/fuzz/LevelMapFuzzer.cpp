#include <cstddef>
#include <cstdint>

#include "fuzz/LevelDocumentFuzzing.h"

// Any bytes as a level's map document: refused with a document error, or loaded into the model.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto documents = escape::fuzz::LoadFuzzedLevel(escape::fuzz::FuzzedDocument::Map, data, size);
  if (documents) {
    escape::fuzz::LoadIntoModel(*documents);
  }
  return 0;
}
