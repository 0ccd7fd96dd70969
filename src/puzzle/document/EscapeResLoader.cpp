/*
 * Maps a configured document name to a package and asset, fetches the text and passes it to the
 * reader for that document type. The three loaders take the same path, and the resolved lower-case
 * path also names the document in errors from fetching and reading.
 */
#include "puzzle/document/EscapeResLoader.h"

#include <algorithm>

#include "puzzle/document/LevelDocumentError.h"
#include "puzzle/document/LevelDocumentReader.h"

namespace escape {

namespace {

// Expects text already in lower case. Refusing empty segments rules out doubled slashes, and
// refusing dots rules out "..".
bool IsPlainSegment(const std::string& segment) {
  return !segment.empty() && std::all_of(segment.begin(), segment.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

}  // namespace

EscapeDocumentPath EscapeResLoader::ResolveDocumentPath(const std::string& name) {
  // The prefix guarantees at least one "/", so the split at the end always finds one.
  std::string path = "escape/" + name;
  std::transform(path.begin(), path.end(), path.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  std::size_t start = 0;
  // The bound includes the size itself so that a trailing "/" produces a last, empty segment and
  // is refused.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (!IsPlainSegment(path.substr(start, end - start))) {
      throw LevelDocumentError("\"" + name + "\"", "name", "not a plain relative document name");
    }
    start = end + 1;
  }
  // "Levels/Level_001_Map" becomes package "escape/levels" and asset "level_001_map".
  const std::size_t last = path.rfind('/');
  return {path.substr(0, last), path.substr(last + 1)};
}

std::string EscapeResLoader::LoadText(ITextAssetSource& source, const EscapeDocumentPath& path) {
  std::optional<std::string> text = source.LoadTextAsset(path.Package, path.Asset);
  if (!text) {
    throw LevelDocumentError(path.Path(), "document", "not found");
  }
  return std::move(*text);
}

EscapeMapEditorData EscapeResLoader::LoadMap(ITextAssetSource& source, const std::string& json_file_path) {
  const EscapeDocumentPath path = ResolveDocumentPath(json_file_path);
  return LevelDocumentReader::ReadMap(path.Path(), LoadText(source, path));
}

EscapeGoalEditorData EscapeResLoader::LoadGoal(ITextAssetSource& source, const std::string& json_file_path) {
  const EscapeDocumentPath path = ResolveDocumentPath(json_file_path);
  return LevelDocumentReader::ReadGoal(path.Path(), LoadText(source, path));
}

EscapeStationEditorData EscapeResLoader::LoadStation(ITextAssetSource& source,
                                                     const std::string& station_name) {
  const EscapeDocumentPath path = ResolveDocumentPath(station_name);
  return LevelDocumentReader::ReadStation(path.Path(), LoadText(source, path));
}

}  // namespace escape
