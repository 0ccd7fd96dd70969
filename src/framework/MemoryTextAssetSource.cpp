/*
 * Stores texts in a map under package and asset together, so equal asset names in different
 * packages stay apart.
 */
#include "framework/MemoryTextAssetSource.h"

namespace escape {

void MemoryTextAssetSource::Put(const std::string& package, const std::string& asset, std::string text) {
  // Putting the same pair again replaces its text.
  texts_[{package, asset}] = std::move(text);
}

void MemoryTextAssetSource::Remove(const std::string& package, const std::string& asset) {
  texts_.erase({package, asset});
}

std::optional<std::string> MemoryTextAssetSource::LoadTextAsset(const std::string& package,
                                                                const std::string& asset) {
  const auto found = texts_.find({package, asset});
  if (found == texts_.end()) {
    return std::nullopt;
  }
  // The caller gets a copy; a stored empty text still counts as found, unlike an unknown pair.
  return found->second;
}

}  // namespace escape
