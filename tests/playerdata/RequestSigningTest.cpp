/*
 * Checks how request headers are signed: the values of the signed headers and parameters are
 * ordered by key, joined with '|' behind the signing constant and the client id, hashed with
 * SHA-256 and stored as the "sign" header. The fixture binds the connection settings the signing
 * relies on, and a fixed timestamp and request id make the digests repeatable. Signing changes the
 * headers it is given and refuses to run on them twice, so each comparison starts from a fresh
 * set.
 */
#include "playerdata/RequestSigning.h"

#include "playerdata/GameServiceConnection.h"

#include "platform/core/Log.h"
#include "platform/system/Digest.h"

#include <gtest/gtest.h>

namespace escape {
namespace {

// Both constants go into the hashed text, so changing either one invalidates the literal digests
// below.
constexpr const char* kRequestId = "123e4567-e89b-12d3-a456-426614174000";
constexpr std::int64_t kTimestamp = 1704067200;

// Binds the settings before each test and unbinds them afterwards, so the shared connection does
// not carry over into the next test.
class RequestSigningTest : public ::testing::Test {
 protected:
  RequestSigningTest() {
    GameServiceSettings settings;
    settings.signing_constant = platform::SecretText(std::string(36, '0'));
    settings.client_id = platform::SecretText("test-client");
    GameServiceConnection::Bind(nullptr, settings);
  }
  ~RequestSigningTest() override { GameServiceConnection::Unbind(); }

  static platform::HttpHeaders Common() {
    return RequestSigning::CommonHeaders("test-client", kTimestamp, kRequestId);
  }
};

// Entries come back in the order they were added, not sorted; the sorting by key applies only to
// the text that is hashed.
TEST_F(RequestSigningTest, CommonHeadersComeInTheirOrderAndSignGoesLast) {
  platform::HttpHeaders headers = Common();
  ASSERT_TRUE(RequestSigning::Sign(headers, {}));
  std::vector<std::string> names;
  for (const auto& [name, value] : headers.Entries()) {
    names.push_back(name);
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"Content-Type", "clientId", "timestamp", "requestId", "solt", "sign"}));
  EXPECT_EQ(headers.Get("Content-Type"), "application/json");
  EXPECT_EQ(headers.Get("solt"), "test-client");
  EXPECT_EQ(headers.Get("timestamp"), "1704067200");
}

TEST_F(RequestSigningTest, SignaturesMatchTheWorkedVectors) {
  platform::HttpHeaders plain = Common();
  EXPECT_EQ(RequestSigning::Sign(plain, {}),
            "9b7760b3af5c6bb5980aca2446ef3ea2277d73e9ec230e9f30e9ad80e4912c74");
  // Rebuilds the same digest by hand to show the layout: the signing constant, the client id, then
  // the values of clientId, requestId and timestamp in key order.
  EXPECT_EQ(platform::Digest::Sha256Hex("000000000000000000000000000000000000|test-client|test-client|" +
                                        std::string(kRequestId) + "|1704067200"),
            plain.Get("sign"));

  // The key "debug" sorts between clientId and requestId, so its text "true" goes in between those
  // two values.
  platform::HttpHeaders with_debug = Common();
  EXPECT_EQ(RequestSigning::Sign(with_debug, {{"debug", true}}),
            "da65389d5198f4d4fc16c81399ab3a9d22a02aa3117f7b6a59a055e8d0a19f43");
}

// Headers on the ignore list are left out of the hashed text, so adding credentials does not
// change the signature. Content-Type and solt are on the list too, which is why they take no place
// among the sorted values.
TEST_F(RequestSigningTest, CredentialHeadersAreSentButNotSigned) {
  platform::HttpHeaders plain = Common();
  platform::HttpHeaders with_credentials = Common();
  with_credentials.Set("Authorization", "Bearer x");
  with_credentials.Set("client_secret", "y");
  EXPECT_EQ(RequestSigning::Sign(with_credentials, {}), RequestSigning::Sign(plain, {}));
  EXPECT_TRUE(with_credentials.Has("Authorization"));
  for (const char* key : {"Content-Type", "solt", "client_secret", "Authorization"}) {
    EXPECT_TRUE(RequestSigning::SignIgnoreHeader(key)) << key;
  }
  // The match is case-sensitive: in lower case the same name is not ignored.
  EXPECT_FALSE(RequestSigning::SignIgnoreHeader("authorization"));
}

TEST_F(RequestSigningTest, ValuesTakeTheirTextFormAndKeysTheirLetterOrder) {
  EXPECT_EQ(RequestSigning::ValueText(true), "true");
  EXPECT_EQ(RequestSigning::ValueText(false), "false");
  EXPECT_EQ(RequestSigning::ValueText(std::int64_t{3}), "3");
  EXPECT_EQ(RequestSigning::ValueText(2.5), "2.5");
  EXPECT_EQ(RequestSigning::ValueText(std::string("a|b")), "a|b");
  // Keys are ordered by letter first, with lower case ahead of upper case for the same letter: a,
  // A, ab, b, B, which gives 3|4|5|1|2. A plain byte order would put A and B first and give
  // 4|2|3|5|1, and so a different signature.
  EXPECT_EQ(
      RequestSigning::GetDictionaryAsciiValue({{"b", "1"}, {"B", "2"}, {"a", "3"}, {"A", "4"}, {"ab", "5"}}),
      "3|4|5|1|2");

  platform::HttpHeaders headers = Common();
  const auto sign = RequestSigning::Sign(headers, {{"level", std::int64_t{3}}, {"name", std::string("x")}});
  // clientId, level, name, requestId, timestamp.
  EXPECT_EQ(sign, platform::Digest::Sha256Hex(std::string(36, '0') + "|test-client|test-client|3|x|" +
                                              kRequestId + "|1704067200"));
  // Unlike the signed text, the body keeps the parameters in the order given, and numbers and
  // booleans stay unquoted.
  EXPECT_EQ(
      RequestSigning::ToJsonBody({{"level", std::int64_t{3}}, {"debug", true}, {"name", std::string("x")}}),
      R"({"level":3,"debug":true,"name":"x"})");
  EXPECT_EQ(RequestSigning::ToJsonBody({}), "{}");
}

// A refused signing returns nullopt and leaves no "sign" header behind. Parameter keys must be
// unique, must not repeat a signed header and may not contain digits or underscores.
TEST_F(RequestSigningTest, SigningFailsInsteadOfThrowing) {
  platform::ScopedLogCapture log;
  struct Case {
    const char* name;
    SignParameters param;
  };
  const std::vector<Case> cases = {
      {"a parameter repeats a header", {{"timestamp", std::int64_t{1}}}},
      {"a parameter given twice", {{"a", true}, {"a", false}}},
      {"a key with a digit", {{"level2", true}}},
      {"a key with an underscore", {{"user_id", std::string("x")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::HttpHeaders headers = Common();
    EXPECT_EQ(RequestSigning::Sign(headers, c.param), std::nullopt);
    EXPECT_FALSE(headers.Has("sign"));
  }
  // The first signing leaves a "sign" header, so a second one on the same headers is refused and
  // logged rather than replacing it.
  platform::HttpHeaders signed_once = Common();
  ASSERT_TRUE(RequestSigning::Sign(signed_once, {}));
  EXPECT_EQ(RequestSigning::Sign(signed_once, {}), std::nullopt);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "already signed"));
}

// The request id has the 36 characters of a UUID in text form, 32 hex digits and 4 hyphens, and
// differs between two calls in a row.
TEST_F(RequestSigningTest, FreshCommonHeadersCarryTheClientIdAndANewRequestId) {
  const platform::HttpHeaders first = RequestSigning::GetCommonHeaders();
  const platform::HttpHeaders second = RequestSigning::GetCommonHeaders();
  EXPECT_EQ(first.Get("clientId"), "test-client");
  EXPECT_EQ(first.Get("requestId")->size(), 36u);
  EXPECT_NE(first.Get("requestId"), second.Get("requestId"));
}

}  // namespace
}  // namespace escape
