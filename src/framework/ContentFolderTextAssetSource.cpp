/*
 * Turns a package and asset name into a file below the root and returns its bytes as a string.
 * Both names are checked segment by segment before they touch the path, because joining an
 * absolute path or a ".." could lead out of the root. Refused names and files that cannot be
 * opened are logged, while a file that is simply absent gives nullopt without a message.
 */
#include "framework/ContentFolderTextAssetSource.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace escape {
namespace {

bool IsSafeSegment(std::string_view segment) {
  // The length 4 is spelled out so that the final null character belongs to the set; without it
  // the view would end before that character. The colon is refused because it marks drives on
  // Windows.
  return !segment.empty() && segment != "." && segment != ".." &&
         segment.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos;
}

}  // namespace

ContentFolderTextAssetSource::ContentFolderTextAssetSource(std::filesystem::path root)
    : root_(std::move(root)) {}

bool ContentFolderTextAssetSource::IsSafePackageName(std::string_view package) {
  std::size_t start = 0;
  while (true) {
    const auto slash = package.find('/', start);
    // When no slash is left the count is huge, and substr cuts it to the end of the text. "a/b"
    // checks "a", then "b"; "/a", "a/" and "a//b" each yield an empty segment and are refused.
    if (!IsSafeSegment(package.substr(start, slash - start))) {
      return false;
    }
    if (slash == std::string_view::npos) {
      return true;
    }
    start = slash + 1;
  }
}

bool ContentFolderTextAssetSource::IsSafeAssetName(std::string_view asset) {
  // No splitting here: a slash in an asset name is refused, so subfolders must be part of the
  // package.
  return IsSafeSegment(asset);
}

std::optional<std::string> ContentFolderTextAssetSource::LoadTextAsset(const std::string& package,
                                                                       const std::string& asset) {
  if (!IsSafePackageName(package) || !IsSafeAssetName(asset)) {
    platform::Log::Warning("content folder: refused asset name \"", package, "\" / \"", asset, "\"");
    return std::nullopt;
  }
  const std::filesystem::path file = root_ / package / (asset + ".json");
  std::error_code error;
  // The error_code form reports failure as false instead of throwing, so a missing file and a
  // folder of that name both end here.
  if (!std::filesystem::is_regular_file(file, error)) {
    return std::nullopt;
  }
  // Binary mode keeps line endings exactly as stored.
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    platform::Log::Warning("content folder: cannot open ", file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << stream.rdbuf();
  // An empty file gives an empty string, which callers can tell apart from nullopt.
  return text.str();
}

}  // namespace escape
