/*
 * Builds a package's stored file name from its digest and computes such digests; a name without a
 * slash is treated as all file part.
 */
#include "startup/package/BundleConfig.h"

#include "platform/system/Digest.h"

namespace escape {

std::string BundleConfig::GetUpdatedBundleName() const {
  const auto slash = Name.rfind('/');
  if (slash == std::string::npos) {
    return MD5 + "_" + Name;
  }
  return Name.substr(0, slash + 1) + MD5 + "_" + Name.substr(slash + 1);
}

// A one-way digest in hexadecimal text; nothing can be decrypted from it.
std::string BundleConfig::EncryptMD5(std::span<const std::byte> bytes) {
  return platform::Digest::Md5Hex(bytes);
}

}  // namespace escape
