/*
 * Builds every address of the patch storage from one checked base. Make validates the base and the
 * application version and fixes the root folder, to which the member functions append their file
 * names. PackageUrl instead starts from the address of the version data, so packages are looked
 * for relative to that data.
 */
#include "startup/patch/PatchStorage.h"

#include "platform/core/Log.h"
#include "platform/http/LoopbackUrl.h"
#include "platform/http/UrlForLog.h"
#include "startup/package/ContentPackageController.h"
#include "startup/package/ContentPackageNames.h"

namespace escape {
namespace {

// Unreserved characters stay; everything else, "/" included, is encoded, so no segment is read as a path.
std::string EncodeSegment(std::string_view segment) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : segment) {
    // char may be signed; without the cast, bytes from 0x80 up would give a negative index. The
    // byte 0xC3 becomes "%C3".
    const auto byte = static_cast<unsigned char>(c);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

// Encodes between the slashes and keeps the slashes themselves: "a/b c" becomes "a/b%20c".
std::string EncodePath(std::string_view path) {
  std::string encoded;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    encoded += EncodeSegment(path.substr(start, slash == std::string_view::npos ? path.npos : slash - start));
    if (slash == std::string_view::npos) {
      return encoded;
    }
    encoded += '/';
    start = slash + 1;
  }
}

}  // namespace

std::optional<PatchStorage> PatchStorage::Make(std::string_view base, std::string_view application_version) {
  if (!IsAcceptedAddress(base)) {
    platform::Log::Error("patch storage ", platform::UrlForLog(base),
                         ": not https (plain http only to this machine) or with a query; no update");
    return std::nullopt;
  }
  if (!ContentPackageNames::IsValidApplicationVersion(application_version)) {
    platform::Log::Error("patch storage: the application version is not digits joined by \".\"; no update");
    return std::nullopt;
  }
  std::string root(base);
  // Keeps the joined address free of a double slash, however many the base ends with.
  while (root.ends_with('/')) {
    root.pop_back();
  }
  return PatchStorage(root + "/patch/" + std::string(kPlatform) + "/" + std::string(application_version) +
                      "/");
}

std::string PatchStorage::VersionNumberUrl() const {
  return patch_root_ + "version.txt";
}

// Has no suffix: PackageUpdateRun adds it for the request and passes the bare address to
// PackageUrl.
std::string PatchStorage::RemoteVersionAddress() const {
  return patch_root_ + std::string(ContentPackageController::kLocalVersionFileRelativePath);
}

std::string PatchStorage::PackageUrl(std::string_view version_address, const BundleConfig& bundle) {
  // The folder is taken as text, not left to the server's resolution of "/../".
  const std::string_view folder = version_address.substr(0, version_address.rfind('/') + 1);
  return std::string(folder) + EncodePath(bundle.GetUpdatedBundleName()) +
         std::string(ContentPackageController::kSuffix);
}

bool PatchStorage::IsAcceptedAddress(std::string_view address) {
  // The scheme alone is 8 characters long, so an address must have something after it.
  const bool secure = address.starts_with("https://") && address.size() > 8;
  // Paths are appended to the address as text; after a "?" or "#" they would no longer be part of
  // the path.
  return (secure || platform::IsLoopbackHttpUrl(address)) &&
         address.find_first_of("?#") == std::string_view::npos;
}

}  // namespace escape
