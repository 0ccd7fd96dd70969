#pragma once

#include <optional>
#include <string>

namespace escape {

// Where text assets come from: the content packages in the game, a folder or memory before them and in tests.
// Packages and assets are named as the content build names them ("gameconfig/json", "GameLevelData").
class ITextAssetSource {
 public:
  virtual ~ITextAssetSource() = default;
  // The asset's text, or nullopt when the package or the asset does not exist.
  virtual std::optional<std::string> LoadTextAsset(const std::string& package, const std::string& asset) = 0;
};

}  // namespace escape
