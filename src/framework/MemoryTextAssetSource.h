#pragma once

#include <map>
#include <utility>

#include "framework/ITextAssetSource.h"

namespace escape {

// Text assets held in memory, keyed by package and asset; for tests and tools.
class MemoryTextAssetSource final : public ITextAssetSource {
 public:
  void Put(const std::string& package, const std::string& asset, std::string text);
  void Remove(const std::string& package, const std::string& asset);
  std::optional<std::string> LoadTextAsset(const std::string& package, const std::string& asset) override;

 private:
  std::map<std::pair<std::string, std::string>, std::string> texts_;
};

}  // namespace escape
