/*
 * Turns three document names into a level's records or an error text. The records are filled one
 * by one, validated together and moved into the result only once validation passes, so a caller
 * never receives a partly loaded level.
 */
#include "puzzle/EscapeLevelDocumentLoader.h"

#include "platform/Log.h"
#include "puzzle/EscapeLevelValidator.h"
#include "puzzle/EscapeResLoader.h"
#include "puzzle/LevelDocumentError.h"

namespace escape {

EscapeLevelDocumentLoader::Result EscapeLevelDocumentLoader::Load(ITextAssetSource& source,
                                                                  const EscapeLevelDocumentNames& names) {
  Result result;
  try {
    EscapeLevelDocuments documents;
    documents.Map = EscapeResLoader::LoadMap(source, names.Map);
    documents.Station = EscapeResLoader::LoadStation(source, names.Station);
    documents.Goal = EscapeResLoader::LoadGoal(source, names.Goal);
    // Braces fill the fields in the order map, goal, station, which differs from the loading order
    // above.
    const EscapeLevelDocumentNames paths{EscapeResLoader::ResolveDocumentPath(names.Map).Path(),
                                         EscapeResLoader::ResolveDocumentPath(names.Goal).Path(),
                                         EscapeResLoader::ResolveDocumentPath(names.Station).Path()};
    EscapeLevelValidator::Validate(documents, paths);
    result.Documents = std::move(documents);
  } catch (const LevelDocumentError& error) {
    // Other exception types are not caught here and pass on to the caller.
    result.Error = error.what();
    platform::Log::Error("level refused: ", result.Error);
  }
  return result;
}

}  // namespace escape
