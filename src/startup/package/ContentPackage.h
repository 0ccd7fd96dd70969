#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace escape {

// One loaded content package: a zip archive of named assets ("GameLevelData.json"), data only. Every entry
// is read and checked when the package opens, so a damaged archive is refused whole.
class ContentPackage {
 public:
  // Larger archives are refused: a package holds tables and documents, never gigabytes.
  static constexpr std::size_t kMaxContentBytes = 256u * 1024u * 1024u;

  // Null, with an error naming `origin`, when the bytes are not a sound archive.
  static std::unique_ptr<ContentPackage> Open(std::span<const std::byte> archive, std::string_view origin);

  // The bytes of the entry "<asset>" + the first of the extensions that is there; null when none is. Valid
  // while the package lives.
  const std::string* FindEntry(std::string_view asset, std::span<const std::string_view> extensions) const;
  // Entry names, sorted.
  std::vector<std::string> EntryNames() const;

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace escape
