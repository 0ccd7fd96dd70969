#include "platform/core/Log.h"
#include "platform/http/HttpHeaders.h"
#include "platform/http/UrlForLog.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Entries = std::vector<HttpHeaders::Entry>;

TEST(HttpHeadersTest, SetReplacesByNameInPlaceAndAddRepeats) {
  HttpHeaders headers;
  headers.Set("client-version", "1.0.0");
  headers.Set("CommonServiceToken", "first");
  headers.Set("Content-Type", "application/json");
  headers.Set("commonservicetoken", "second");
  EXPECT_EQ(headers.Entries(), (Entries{{"client-version", "1.0.0"},
                                        {"CommonServiceToken", "second"},
                                        {"Content-Type", "application/json"}}));

  headers.Add("Set-Cookie", "a=1");
  headers.Add("set-cookie", "b=2");
  EXPECT_EQ(headers.Get("SET-COOKIE"), "a=1");
  headers.Set("Set-Cookie", "c=3");
  EXPECT_EQ(headers.Entries().size(), 4u);
  EXPECT_EQ(headers.Entries().back(), (HttpHeaders::Entry{"Set-Cookie", "c=3"}));

  headers.Remove("CONTENT-type");
  EXPECT_FALSE(headers.Has("Content-Type"));
  EXPECT_EQ(headers.Get("missing"), std::nullopt);
}

TEST(HttpHeadersTest, FieldsThatCouldInjectHeadersAreRefused) {
  ScopedLogCapture capture;
  HttpHeaders headers;
  headers.Set("timestamp", "1704067200\r\nX-Injected: yes");
  headers.Set("Bad\nName", "value");
  headers.Set("", "value");
  headers.Add("colon:name", "value");
  headers.Add("nul", std::string("a\0b", 3));
  EXPECT_TRUE(headers.IsEmpty());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "refused header"));
}

TEST(UrlForLogTest, KeepsSchemeHostPortAndPathOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"https://service.example/common/time?format=yyyyMMddHHmmss", "https://service.example/common/time"},
      {"https://install.example/install_data/v4.0/app?devkey=KEY&device_id=ID#frag",
       "https://install.example/install_data/v4.0/app"},
      {"http://user:password@127.0.0.1:8080/a/b", "http://127.0.0.1:8080/a/b"},
      {"https://patch.example", "https://patch.example/"},
      {"not a url ?devkey=KEY", "<unparsable url>"},
  };
  for (const auto& [url, expected] : cases) {
    EXPECT_EQ(UrlForLog(url), expected) << url;
  }
}

}  // namespace
}  // namespace platform
