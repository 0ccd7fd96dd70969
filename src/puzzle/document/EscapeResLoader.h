#pragma once

#include <string>

#include "framework/ITextAssetSource.h"
#include "puzzle/document/EscapeLevelDocuments.h"

namespace escape {

// Where a level document lives: "escape/" + the lower-case name, split at the last "/".
struct EscapeDocumentPath {
  std::string Package;
  std::string Asset;
  std::string Path() const { return Package + "/" + Asset; }
};

// Reads the level documents through the content's text source. Every failure throws LevelDocumentError naming
// the document: a name that is not a plain relative path, a missing asset, text that cannot be read.
class EscapeResLoader {
 public:
  // Names come from configuration that may be replaced per player: only [a-z0-9_-] segments joined by "/".
  static EscapeDocumentPath ResolveDocumentPath(const std::string& name);

  static EscapeMapEditorData LoadMap(ITextAssetSource& source, const std::string& json_file_path);
  static EscapeGoalEditorData LoadGoal(ITextAssetSource& source, const std::string& json_file_path);
  static EscapeStationEditorData LoadStation(ITextAssetSource& source, const std::string& station_name);

 private:
  static std::string LoadText(ITextAssetSource& source, const EscapeDocumentPath& path);
};

}  // namespace escape
