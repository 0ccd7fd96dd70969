#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace escape {

// The content build's side of the package encryption: the plaintext length is appended as a last
// little-endian word, then the words are XXTEA-encrypted with the game's key framing.
class XxteaEncrypt {
 public:
  static std::vector<std::byte> Encrypt(std::span<const std::byte> data, std::string_view key);
};

}  // namespace escape
