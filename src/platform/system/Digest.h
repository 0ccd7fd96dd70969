#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Message digests as lower-case hexadecimal text. The file forms stream the file and give nothing (with a log
// line) when it cannot be read.
class Digest {
 public:
  static std::string Md5Hex(std::span<const std::byte> bytes);
  static std::string Md5Hex(std::string_view text);
  static std::optional<std::string> Md5HexOfFile(const std::filesystem::path& file);

  static std::string Sha256Hex(std::span<const std::byte> bytes);
  static std::string Sha256Hex(std::string_view text);
  static std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& file);
};

}  // namespace platform
