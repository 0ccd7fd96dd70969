/*
 * Checks the MD5 and SHA-256 helpers and the random identifier text. The digests are compared with
 * fixed vectors first, and the in-memory functions then serve as the reference for the file
 * versions. Identifiers are checked for shape and distinctness, and with fixed bytes for the exact
 * bits that get overwritten.
 */
#include "platform/system/Digest.h"
#include "platform/system/Guid.h"

#include "platform/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

namespace platform {
namespace {

struct DigestVector {
  std::string input;
  std::string md5;
  std::string sha256;
};

// Published test vectors of both algorithms.
const DigestVector kVectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e",
     "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72",
     "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
     "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
};

TEST(DigestTest, KnownVectorsOfTextAndBytes) {
  for (const auto& vector : kVectors) {
    SCOPED_TRACE(vector.input);
    EXPECT_EQ(Digest::Md5Hex(vector.input), vector.md5);
    EXPECT_EQ(Digest::Sha256Hex(vector.input), vector.sha256);
    // The same characters viewed as raw bytes must give the same digest through the other
    // overload.
    const auto bytes = std::as_bytes(std::span(vector.input.data(), vector.input.size()));
    EXPECT_EQ(Digest::Md5Hex(bytes), vector.md5);
    EXPECT_EQ(Digest::Sha256Hex(bytes), vector.sha256);
  }
}

TEST(DigestTest, FileDigestsStreamLargeFilesAndMatchTheBytes) {
  testing::ScopedTempFolder folder;
  // Larger than one read buffer, so the streaming is exercised across chunks.
  std::string content;
  // The byte pattern repeats every 251 bytes, so neighbouring blocks of a power-of-two size differ
  // and a repeated or swapped block would change the digest.
  for (int index = 0; index < 200000; ++index) {
    content.push_back(static_cast<char>(index * 31 % 251));
  }
  const auto file = folder / "package.bytes";
  // The temporary stream closes at the end of the statement, which flushes the content before the
  // digests read the file.
  std::ofstream(file, std::ios::binary) << content;

  EXPECT_EQ(Digest::Md5HexOfFile(file), Digest::Md5Hex(content));
  EXPECT_EQ(Digest::Sha256HexOfFile(file), Digest::Sha256Hex(content));

  const auto empty = folder / "empty.bytes";
  // Opening the stream is what creates the file; nothing is written to it.
  std::ofstream(empty, std::ios::binary).flush();
  EXPECT_EQ(Digest::Md5HexOfFile(empty), kVectors[0].md5);
}

TEST(DigestTest, MissingFileGivesNothing) {
  testing::ScopedTempFolder folder;
  EXPECT_FALSE(Digest::Md5HexOfFile(folder / "absent").has_value());
  EXPECT_FALSE(Digest::Sha256HexOfFile(folder / "absent").has_value());
}

TEST(GuidTest, TextIsLowerCaseVersionFourWithHyphens) {
  // The third group must start with the version digit 4, and the fourth with 8, 9, a or b, whose
  // top two bits are the variant 10.
  const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int index = 0; index < 100; ++index) {
    const std::string text = Guid::NewText();
    EXPECT_TRUE(std::regex_match(text, shape)) << text;
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 100u);
}

TEST(GuidTest, FromRandomBytesSetsVersionAndVariant) {
  std::array<std::uint8_t, 16> all_ones{};
  all_ones.fill(0xff);
  // Only six bits are forced: byte 6 goes from ff to 4f and byte 8 from ff to bf.
  EXPECT_EQ(Guid::FromRandomBytes(all_ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  // With zero bytes the same two places become 40 and 80, which shows that the bits are set as
  // well as cleared.
  EXPECT_EQ(Guid::FromRandomBytes({}), "00000000-0000-4000-8000-000000000000");
}

}  // namespace
}  // namespace platform
