/*
 * Encrypts one package's bytes in memory: the length word joins the data before mixing, so it is
 * encrypted too, and empty input yields empty output.
 */
#include "XxteaEncrypt.h"

#include <cstdint>

#include "startup/package/EncryptXXtea.h"

namespace escape {

std::vector<std::byte> XxteaEncrypt::Encrypt(std::span<const std::byte> data, std::string_view key) {
  if (data.empty()) {
    return {};
  }
  const EncryptXXtea::Key fixed = EncryptXXtea::FixKey(std::as_bytes(std::span(key.data(), key.size())));
  std::vector<std::uint32_t> words = EncryptXXtea::ToUInt32Array(data);
  words.push_back(static_cast<std::uint32_t>(data.size()));
  const std::size_t n = words.size();
  // Shorter input gets more rounds: n = 3 gives 6 + 17 = 23, and n above 52 gives 6.
  auto rounds = static_cast<std::uint32_t>(6 + 52 / n);
  std::uint32_t sum = 0;
  std::uint32_t z = words[n - 1];
  while (rounds-- > 0) {
    sum += EncryptXXtea::kDelta;
    const std::uint32_t e = (sum >> 2) & 3u;
    for (std::size_t p = 0; p < n - 1; ++p) {
      const std::uint32_t y = words[p + 1];
      words[p] += EncryptXXtea::MX(sum, y, z, static_cast<std::uint32_t>(p), e, fixed);
      z = words[p];
    }
    // The last word's right neighbour wraps to word 0, already changed in this round.
    const std::uint32_t y = words[0];
    words[n - 1] += EncryptXXtea::MX(sum, y, z, static_cast<std::uint32_t>(n - 1), e, fixed);
    z = words[n - 1];
  }
  return EncryptXXtea::ToByteArray(words);
}

}  // namespace escape
