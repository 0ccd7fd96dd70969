/*
 * Checks decryption against a matching encryptor and against one fixed ciphertext, then covers key
 * lengths, damaged data and inputs too short to decrypt. Decrypt returns an optional, so an empty
 * plaintext and a failure are different results, and the tests keep them apart.
 */
#include "startup/package/EncryptXXtea.h"

#include <gtest/gtest.h>

#include <string>

#include "XxteaEncrypt.h"

namespace escape {
namespace {

std::vector<std::byte> Bytes(std::string_view text) {
  const auto* begin = reinterpret_cast<const std::byte*>(text.data());
  return {begin, begin + text.size()};
}

// Reads two digits for each byte, so "0a" gives 10. A single digit left at the end is ignored.
std::vector<std::byte> FromHex(std::string_view hex) {
  std::vector<std::byte> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::byte>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

TEST(EncryptXXteaTest, DecryptsTheBuildsEncryptionForEveryLength) {
  std::string plain;
  // The text grows by one letter per round, so lengths 1 to 40 cover every remainder of a
  // four-byte word several times.
  for (int length = 1; length <= 40; ++length) {
    plain.push_back(static_cast<char>('a' + length % 26));
    const auto encrypted = XxteaEncrypt::Encrypt(Bytes(plain), "0123456789abcdef");
    EXPECT_EQ(EncryptXXtea::Decrypt(encrypted, "0123456789abcdef"), Bytes(plain)) << length;
  }
}

TEST(EncryptXXteaTest, KnownAnswer) {
  // A reference XXTEA with the length word appended, key "0123456789abcdef", plaintext "hello world".
  const auto cipher = FromHex("85412a951b720b6e74798bc055b4d6b0");
  // Fixed bytes reveal an error shared by both directions, which a round trip would hide. Eleven
  // bytes fill three words, and the length word makes four, hence 16 bytes of ciphertext.
  EXPECT_EQ(XxteaEncrypt::Encrypt(Bytes("hello world"), "0123456789abcdef"), cipher);
  EXPECT_EQ(EncryptXXtea::Decrypt(cipher, "0123456789abcdef"), Bytes("hello world"));
}

TEST(EncryptXXteaTest, KeysArePaddedWithZerosOrCut) {
  // The explicit length of 16 is needed, because a string built from the literal alone would end
  // at the first zero. Ten characters and six zeros make the full key.
  const std::string padded("0123456789\0\0\0\0\0\0", 16);
  const auto with_short_key = XxteaEncrypt::Encrypt(Bytes("payload"), "0123456789");
  EXPECT_EQ(EncryptXXtea::Decrypt(with_short_key, padded), Bytes("payload"));
  // This key has 20 characters, and only the first 16 count.
  const auto with_long_key = XxteaEncrypt::Encrypt(Bytes("payload"), "0123456789abcdefXYZW");
  EXPECT_EQ(EncryptXXtea::Decrypt(with_long_key, "0123456789abcdef"), Bytes("payload"));
}

TEST(EncryptXXteaTest, WrongKeyOrDamageGivesNothing) {
  const auto encrypted = XxteaEncrypt::Encrypt(Bytes("a package of some length"), "0123456789abcdef");
  EXPECT_FALSE(EncryptXXtea::Decrypt(encrypted, "fedcba9876543210"));
  auto damaged = encrypted;
  // One flipped bit is enough for the result to be refused.
  damaged.back() ^= std::byte{0x40};
  EXPECT_FALSE(EncryptXXtea::Decrypt(damaged, "0123456789abcdef"));
}

TEST(EncryptXXteaTest, ShortInputsFollowTheLengthWordRule) {
  struct Case {
    std::vector<std::byte> input;
    std::optional<std::vector<std::byte>> expected;
  };
  // Empty input is a valid empty plaintext. Words are read with the low byte first, so the one
  // starting with 0xFD is -3 and accepted, while 0xFC gives -4 and is refused. A single byte does
  // not fill a word and is refused as well.
  const Case cases[] = {
      {{}, std::vector<std::byte>{}},
      // One word, not decrypted: 0 and -3 as signed give an empty plaintext.
      {{std::byte{0}, std::byte{0}, std::byte{0}, std::byte{0}}, std::vector<std::byte>{}},
      {{std::byte{0xFD}, std::byte{0xFF}, std::byte{0xFF}, std::byte{0xFF}}, std::vector<std::byte>{}},
      {{std::byte{0xFC}, std::byte{0xFF}, std::byte{0xFF}, std::byte{0xFF}}, std::nullopt},
      {{std::byte{1}}, std::nullopt},
      // A length word far out of range must not become a huge size.
      {{std::byte{0xFF}, std::byte{0xFF}, std::byte{0xFF}, std::byte{0x7F}}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncryptXXtea::Decrypt(c.input, "0123456789abcdef"), c.expected) << c.input.size();
  }
}

}  // namespace
}  // namespace escape
