#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace escape {

// One package of the version data, fields in the order they are written.
struct BundleConfig {
  // Carried and copied, never checked.
  std::uint32_t CRC = 0;
  std::vector<std::string> Dependency;
  bool Encrypted = false;
  // Of the package file as stored: 32 lower-case hexadecimal digits.
  std::string MD5;
  std::string Name;
  std::uint32_t Size = 0;

  // The folder part of Name joined with MD5 + "_" + the file part: gameconfig/json -> gameconfig/<md5>_json.
  std::string GetUpdatedBundleName() const;
  static std::string EncryptMD5(std::span<const std::byte> bytes);

  bool operator==(const BundleConfig&) const = default;
};

}  // namespace escape
