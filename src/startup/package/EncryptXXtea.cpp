/*
 * Decrypts a byte buffer by packing it into words, running the cipher over them in place, then
 * reading the last word as the plaintext length and cutting the bytes to it. A text key first goes
 * through FixKey to become four words. The length can be judged only after decryption, since it is
 * encrypted with the rest.
 */
#include "startup/package/EncryptXXtea.h"

#include <algorithm>

namespace escape {

EncryptXXtea::Key EncryptXXtea::FixKey(std::span<const std::byte> key) {
  std::array<std::byte, 16> fixed{};
  std::copy_n(key.begin(), std::min<std::size_t>(key.size(), fixed.size()), fixed.begin());
  Key words{};
  for (std::size_t i = 0; i < words.size(); ++i) {
    words[i] = ToUInt32Array(std::span(fixed).subspan(i * 4, 4))[0];
  }
  return words;
}

std::vector<std::uint32_t> EncryptXXtea::ToUInt32Array(std::span<const std::byte> data) {
  // Rounds up, so 5 bytes give 2 words; the zero start matters because bytes are OR-ed in.
  std::vector<std::uint32_t> words((data.size() + 3) / 4, 0u);
  for (std::size_t i = 0; i < data.size(); ++i) {
    words[i / 4] |= static_cast<std::uint32_t>(std::to_integer<std::uint8_t>(data[i])) << ((i % 4) * 8);
  }
  return words;
}

std::vector<std::byte> EncryptXXtea::ToByteArray(std::span<const std::uint32_t> words) {
  std::vector<std::byte> bytes(words.size() * 4);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::byte>((words[i / 4] >> ((i % 4) * 8)) & 0xFFu);
  }
  return bytes;
}

std::uint32_t EncryptXXtea::MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p,
                               std::uint32_t e, const Key& key) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3u) ^ e] ^ z));
}

void EncryptXXtea::Decrypt(std::span<std::uint32_t> words, const Key& key) {
  const std::size_t n = words.size();
  if (n < 2) {
    return;
  }
  // Short inputs get more rounds: 2 words take 32, 53 or more take 6. The guard above also keeps n
  // from being zero here.
  const auto rounds = static_cast<std::uint32_t>(6 + 52 / n);
  std::uint32_t sum = rounds * kDelta;
  std::uint32_t y = words[0];
  // The sum starts at rounds * kDelta modulo 2^32 and loses kDelta per round, so it reaches zero
  // exactly after the last round.
  while (sum != 0) {
    const std::uint32_t e = (sum >> 2) & 3u;
    // Runs from the last word down, undoing encryption in reverse. y is the neighbour above,
    // already updated, and z the one below, not yet updated; another order would mix in wrong
    // values.
    for (std::size_t p = n - 1; p > 0; --p) {
      const std::uint32_t z = words[p - 1];
      words[p] -= MX(sum, y, z, static_cast<std::uint32_t>(p), e, key);
      y = words[p];
    }
    const std::uint32_t z = words[n - 1];
    words[0] -= MX(sum, y, z, 0, e, key);
    y = words[0];
    sum -= kDelta;
  }
}

std::optional<std::vector<std::byte>> EncryptXXtea::Decrypt(std::span<const std::byte> data,
                                                            std::string_view key) {
  return Decrypt(data, FixKey(std::as_bytes(std::span(key.data(), key.size()))));
}

std::optional<std::vector<std::byte>> EncryptXXtea::Decrypt(std::span<const std::byte> data, const Key& key) {
  if (data.empty()) {
    return std::vector<std::byte>();
  }
  std::vector<std::uint32_t> words = ToUInt32Array(data);
  Decrypt(words, key);
  // 64-bit bounds: a one-word input makes the lower bound negative (an empty plaintext), and a negative
  // length must never reach a size.
  const auto length = static_cast<std::int64_t>(static_cast<std::int32_t>(words.back()));
  // Bytes before the length word. With 5 words the limit is 16 and lengths 13 to 16 pass, as
  // padding fills at most 3 bytes.
  const auto limit = 4 * (static_cast<std::int64_t>(words.size()) - 1);
  if (length < limit - 3 || length > limit) {
    return std::nullopt;
  }
  std::vector<std::byte> bytes = ToByteArray(words);
  bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(length, 0)));
  return bytes;
}

}  // namespace escape
