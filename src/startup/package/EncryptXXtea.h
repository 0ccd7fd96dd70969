#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace escape {

// Decrypts package files: XXTEA (delta 0x9E3779B9) over little-endian words, with the plaintext length in
// the last word. Decryption is no integrity check: the version data's digest is.
class EncryptXXtea {
 public:
  using Key = std::array<std::uint32_t, 4>;

  // Empty data comes back as it is; nothing when the length word does not fit (wrong key or damage).
  static std::optional<std::vector<std::byte>> Decrypt(std::span<const std::byte> data, std::string_view key);
  static std::optional<std::vector<std::byte>> Decrypt(std::span<const std::byte> data, const Key& key);

  // Exactly 16 bytes as they are, shorter padded with zeros, longer cut; four little-endian words.
  static Key FixKey(std::span<const std::byte> key);
  // ceil(size / 4) little-endian words, the missing high bytes zero.
  static std::vector<std::uint32_t> ToUInt32Array(std::span<const std::byte> data);
  static std::vector<std::byte> ToByteArray(std::span<const std::uint32_t> words);
  // In place; fewer than 2 words are left as they are.
  static void Decrypt(std::span<std::uint32_t> words, const Key& key);
  static std::uint32_t MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p,
                          std::uint32_t e, const Key& key);

  static constexpr std::uint32_t kDelta = 0x9E3779B9u;
};

}  // namespace escape
