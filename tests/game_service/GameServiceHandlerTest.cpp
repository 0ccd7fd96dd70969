/*
 * Hands hand-built requests straight to a GameServiceHandler, with no sockets, and checks the
 * status, envelope code and data of the answers. Small builders make a request that passes by
 * default, and a refusal case then spoils one part of it, so a failure points at one rule. Signing
 * goes through the client's own RequestSigning, which ties the two ends of the protocol together.
 * The clock stands still at kNow, so time limits can be tested to the second. The handler
 * remembers the request ids it has served, so signed requests to one handler need different ids.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "game_service/GameServiceHandler.h"
#include "playerdata/RequestSigning.h"

namespace gameservice {
namespace {

// 2026-12-28 09:30:05 UTC.
constexpr std::int64_t kNow = 1798450205;
constexpr const char* kConstant = "0123456789abcdef0123456789abcdef0123";
constexpr const char* kClient = "velmora";
constexpr const char* kToken = "e3d7f1a2c6b04e98a1d5c3b7f9e2a460";
constexpr const char* kDevKey = "dev-key";

// Filled by position: signing constant, service token, client id, install-data key. All four have
// the same type, so a swapped pair would still compile and show up only as refused requests.
GameServiceSecrets Secrets() {
  return {platform::SecretText(kConstant), platform::SecretText(kToken), platform::SecretText(kClient),
          platform::SecretText(kDevKey)};
}

GameServiceData Data() {
  GameServiceData data;
  data.default_nation = "us";
  // The two nations differ in letter case on purpose: the expected answers hold "us" and "DE" as
  // written here, so the service must not change the case.
  data.nation_by_address = {{"10.0.0.7", "DE"}};
  data.review_versions = {"android_1.0.5"};
  data.install_data = {{"media_source", "net_a"}, {"campaign", "c1"}, {"is_first_launch", true}};
  return data;
}

// The default address is not in Data()'s address list, so it gets the default nation. The
// client-version header is set here because the nation route answers 400 without it.
GameServiceRequest Request(std::string method, std::string path) {
  GameServiceRequest request;
  request.method = std::move(method);
  request.path = std::move(path);
  request.headers.Set("client-version", "1.0.5");
  request.remote_address = "127.0.0.1";
  return request;
}

// A review-versions request signed as the client signs it.
GameServiceRequest Signed(std::int64_t timestamp, const std::string& request_id, std::string body = "{}",
                          const escape::SignParameters& parameters = {}) {
  // The body is not read when signing. Its fields have to be repeated in parameters, and a body
  // without matching parameters gives a signature the service refuses.
  GameServiceRequest request = Request("POST", "/utils/api/v1/getExamineVersions");
  platform::HttpHeaders headers = escape::RequestSigning::CommonHeaders(kClient, timestamp, request_id);
  // The signature is computed before Set adds it, so the sign header is not among the headers it
  // covers.
  headers.Set("sign", *escape::RequestSigning::Signature(kConstant, kClient, headers, parameters));
  for (const auto& [name, value] : headers.Entries()) {
    request.headers.Set(name, value);
  }
  request.body = std::move(body);
  return request;
}

// This route is opened by a token header instead of a signature, so the request needs no timestamp
// or request id.
GameServiceRequest TimeRequest(std::string token, std::string format = "yyyyMMddHHmmss") {
  GameServiceRequest request = Request("GET", "/common/time");
  request.headers.Set("CommonServiceToken", token);
  request.query["format"] = std::move(format);
  return request;
}

GameServiceRequest InstallRequest(std::string devkey, std::string device_id = "device-1") {
  GameServiceRequest request = Request("GET", "/install_data/v4.0/com.escape.game");
  // Removing the header shows that the install-data route, unlike the nation route, answers
  // without a client-version.
  request.headers.Remove("client-version");
  request.query = {{"devkey", std::move(devkey)}, {"device_id", std::move(device_id)}};
  return request;
}

class GameServiceHandlerTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so served request ids do not carry over
  // between tests. Within one test they do.
  GameServiceHandler handler_{Secrets(), Data(), ServiceClock([] { return kNow; }, 0)};
};

// For a refusal, expected keeps its null default, and the loop then requires the envelope's data
// to be null as well.
struct Case {
  const char* name;
  std::function<GameServiceRequest()> request;
  int status;
  // The code inside the envelope, 1 for success. 0 marks an answer that is not wrapped in an
  // envelope at all.
  int code;
  // The answer's "data", when the case expects success; or the whole body for the install data.
  nlohmann::json expected = nullptr;
};

TEST_F(GameServiceHandlerTest, ChecksEveryRequestAsTheServiceDoes) {
  const std::vector<Case> cases = {
      {"good signed request",
       [] { return Signed(kNow, "id-good"); },
       200,
       1,
       {{"versions", {"android_1.0.5"}}}},
      {"signed request with body parameters",
       [] {
         // The parameters repeat the body's fields with their JSON types, 3 as an integer and true
         // as a bool, so that both sides sign the same values.
         return Signed(kNow, "id-params", R"({"level":3,"flag":true,"name":"a"})",
                       {{"level", std::int64_t{3}}, {"flag", true}, {"name", std::string("a")}});
       },
       200,
       1,
       {{"versions", {"android_1.0.5"}}}},
      {"wrong sign",
       [] {
         GameServiceRequest request = Signed(kNow, "id-wrong-sign");
         // Replaced after signing, so the rest of the request stays valid and the refusal can come
         // only from the sign.
         request.headers.Set("sign", std::string(64, 'a'));
         return request;
       },
       401, 1002},
      {"body changed after signing", [] { return Signed(kNow, "id-changed", R"({"level":4})"); }, 401, 1002},
      {"stale timestamp", [] { return Signed(kNow - 301, "id-stale"); }, 400, 1003},
      {"timestamp from the future", [] { return Signed(kNow + 301, "id-future"); }, 400, 1003},
      {"timestamp at the window's edge",
       [] { return Signed(kNow - 300, "id-edge"); },
       200,
       1,
       {{"versions", {"android_1.0.5"}}}},
      {"unknown client id",
       [] {
         GameServiceRequest request = Signed(kNow, "id-client");
         request.headers.Set("clientId", "other");
         return request;
       },
       401, 1006},
      {"missing sign",
       [] {
         GameServiceRequest request = Signed(kNow, "id-unsigned");
         // A missing sign is a malformed request, 400 with 1005, while a wrong one is a failed
         // check, 401 with 1002.
         request.headers.Remove("sign");
         return request;
       },
       400, 1005},
      {"body that is not JSON", [] { return Signed(kNow, "id-body", "{not json"); }, 400, 1005},
      {"body with a nested object", [] { return Signed(kNow, "id-nested", R"({"a":{"b":1}})"); }, 400, 1005},
      {"time with the service token", [] { return TimeRequest(kToken); }, 200, 1, "20261228093005"},
      {"time in another format", [] { return TimeRequest(kToken, "yyyy-MM-dd HH:mm:ss"); }, 200, 1,
       "2026-12-28 09:30:05"},
      {"time with a format it cannot write", [] { return TimeRequest(kToken, "yyyyMMddQ"); }, 400, 1007},
      {"time with a wrong token", [] { return TimeRequest("0000"); }, 401, 1001},
      {"time without a token",
       [] {
         GameServiceRequest request = TimeRequest(kToken);
         // Unlike a missing sign, a missing token gets the same answer as a wrong one.
         request.headers.Remove("CommonServiceToken");
         return request;
       },
       401, 1001},
      {"nation of an unlisted address",
       [] { return Request("POST", "/utils/api/v1/getUserNation"); },
       200,
       1,
       {{"ip", "127.0.0.1"}, {"nation", "us"}}},
      {"nation of a listed address",
       [] {
         GameServiceRequest request = Request("POST", "/utils/api/v1/getUserNation");
         // The nation is looked up by the address of the connection, and the answer repeats that
         // address as "ip".
         request.remote_address = "10.0.0.7";
         return request;
       },
       200,
       1,
       {{"ip", "10.0.0.7"}, {"nation", "DE"}}},
      {"no client-version",
       [] {
         GameServiceRequest request = Request("POST", "/utils/api/v1/getUserNation");
         request.headers.Remove("client-version");
         return request;
       },
       400, 1005},
      {"unknown path", [] { return Request("GET", "/utils/api/v1/other"); }, 404, 1404},
      {"known path, other method", [] { return Request("GET", "/utils/api/v1/getUserNation"); }, 405, 1405},
      {"install data",
       [] { return InstallRequest(kDevKey); },
       200,
       0,
       {{"media_source", "net_a"}, {"campaign", "c1"}, {"is_first_launch", true}}},
      {"install data with a wrong dev key", [] { return InstallRequest("other"); }, 401, 1008},
      {"install data without a device id", [] { return InstallRequest(kDevKey, ""); }, 400, 1005},
  };
  // The cases share one handler and run in order, so a new signed case needs an unused id or it
  // would be answered as a replay.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const GameServiceAnswer answer = handler_.Handle(test.request());
    EXPECT_EQ(answer.status, test.status);
    // With exceptions off, a body that is not JSON becomes a discarded value, which fails the
    // object check below and prints the body instead of throwing.
    const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
    ASSERT_TRUE(body.is_object()) << answer.body;
    if (test.code == 0) {
      EXPECT_EQ(body, test.expected);
      continue;
    }
    EXPECT_EQ(body.value("code", 0), test.code) << answer.body;
    EXPECT_TRUE(body.contains("msg") && body.contains("data") && body.contains("tag")) << answer.body;
    EXPECT_EQ(body["data"], test.expected);
  }
}

TEST_F(GameServiceHandlerTest, ARequestIdServesOnceAndARefusedRequestDoesNotSpendIt) {
  // The forged request uses the same id first. If the handler stored ids before checking the sign,
  // the honest request after it would get 409 instead of 200.
  GameServiceRequest forged = Signed(kNow, "id-once");
  forged.headers.Set("sign", std::string(64, 'b'));
  EXPECT_EQ(handler_.Handle(forged).status, 401);
  EXPECT_EQ(handler_.Handle(Signed(kNow, "id-once")).status, 200);
  const GameServiceAnswer again = handler_.Handle(Signed(kNow, "id-once"));
  EXPECT_EQ(again.status, 409);
  EXPECT_EQ(nlohmann::json::parse(again.body)["code"], 1004);
}

TEST(GameServiceClockTest, TheOffsetMovesTheReportedTimeButNotTheFreshnessWindow) {
  // Three days ahead turns 28 December into 31 December in the reported time. Were freshness
  // measured on that clock too, a request stamped kNow would be 259200 s old, far beyond the 300 s
  // window, and the last check would fail.
  GameServiceHandler handler(Secrets(), Data(), ServiceClock([] { return kNow; }, 3));
  const GameServiceAnswer time = handler.Handle(TimeRequest(kToken));
  EXPECT_EQ(nlohmann::json::parse(time.body)["data"], "20261231093005");
  EXPECT_EQ(handler.Handle(Signed(kNow, "id-offset")).status, 200);
}

TEST(GameServiceDataTest, BrokenFieldsKeepTheirDefaults) {
  const auto data = GameServiceData::Parse(
      R"({"nation": {"default": 5, "by_address": {"10.0.0.1": "fr", "10.0.0.2": 3}},
          "review_versions": ["android_1.0.0", 7], "install_data": "organic"})",
      "test");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->NationFor("10.0.0.1"), "fr");
  // This address has a number for a nation, so its entry is dropped alone. It falls back to "us",
  // the built-in default, because the configured default 5 is not a string either.
  EXPECT_EQ(data->NationFor("10.0.0.2"), "us");
  // One wrong element empties the whole list, while a wrong address entry leaves its neighbours in
  // place.
  EXPECT_TRUE(data->review_versions.empty());
  EXPECT_EQ(data->install_data.value("af_status", ""), "Organic");
  // Only broken fields are forgiven: a top level that is not an object refuses the whole document.
  EXPECT_FALSE(GameServiceData::Parse("[1, 2]", "test"));
  EXPECT_TRUE(GameServiceData::Load(ESCAPE_GAME_SERVICE_DATA));
}

}  // namespace
}  // namespace gameservice
