#pragma once

#include <filesystem>

#include "framework/ITextAssetSource.h"

namespace escape {

// Text assets read from the authored content folder: <root>/<package>/<asset>.json. Names that could
// leave the root (empty or "." / ".." segments, absolute packages, backslashes) are refused.
class ContentFolderTextAssetSource final : public ITextAssetSource {
 public:
  explicit ContentFolderTextAssetSource(std::filesystem::path root);
  std::optional<std::string> LoadTextAsset(const std::string& package, const std::string& asset) override;

 private:
  static bool IsSafePackageName(std::string_view package);
  static bool IsSafeAssetName(std::string_view asset);

  std::filesystem::path root_;
};

}  // namespace escape
