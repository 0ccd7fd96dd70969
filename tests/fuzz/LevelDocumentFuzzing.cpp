/*
 * Puts fuzzed bytes in place of one document of a sample level, reads the three texts as a level
 * and can load the result into the data model. The sample is read from disk on the first call and
 * shared by later ones.
 */
#include "fuzz/LevelDocumentFuzzing.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "puzzle/LevelDocumentText.h"
#include "puzzle/document/LevelDocumentError.h"
#include "puzzle/model/EscapeDataManager.h"

namespace escape::fuzz {

namespace {

std::string SampleText(const std::string& asset) {
  // Opened in binary mode so the text keeps the file's bytes; a file that cannot be opened gives
  // an empty text.
  std::ifstream stream(std::filesystem::path(ESCAPE_CONTENT_DIR) / "escape" / "levels" / (asset + ".json"),
                       std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// The first sample level, read once per process.
const test::LevelDocumentTexts& SampleLevel() {
  static const test::LevelDocumentTexts texts = [] {
    platform::Log::SetEnabled(false);
    return test::LevelDocumentTexts{SampleText("level_001_map"), SampleText("level_001_goal"),
                                    SampleText("level_001_station")};
  }();
  return texts;
}

}  // namespace

std::optional<EscapeLevelDocuments> LoadFuzzedLevel(FuzzedDocument which, const std::uint8_t* data,
                                                    std::size_t size) {
  // A copy, because one text is replaced below and the shared sample must stay whole for the next
  // input.
  test::LevelDocumentTexts texts = SampleLevel();
  std::string fuzzed(reinterpret_cast<const char*>(data), size);
  switch (which) {
    case FuzzedDocument::Map:
      texts.Map = std::move(fuzzed);
      break;
    case FuzzedDocument::Goal:
      texts.Goal = std::move(fuzzed);
      break;
    case FuzzedDocument::Station:
      texts.Station = std::move(fuzzed);
      break;
  }
  const EscapeLevelDocumentNames names{"escape/levels/level_001_map", "escape/levels/level_001_goal",
                                       "escape/levels/level_001_station"};
  try {
    return test::LevelDocumentText::Read(texts, names);
  } catch (const LevelDocumentError&) {
    return std::nullopt;
  }
}

void LoadIntoModel(const EscapeLevelDocuments& documents) {
  // Each input gets a model created for it and destroyed afterwards, so nothing carries over.
  EscapeDataManager& data = EscapeDataManager::Create();
  // Load takes the station before the goal, unlike the order used elsewhere here.
  data.Load(documents.Map, documents.Station, documents.Goal, FinalLoadedLevelConfig{});
  EscapeDataManager::Destroy();
}

}  // namespace escape::fuzz
