/*
 * Covers two layers of the signed service requests. RequestsMgr creates keyed requests that report
 * their result once and may time out after a number of ticks; RemoteReviewModeLoader posts for a
 * list of versions and reduces the answer to On, Off or RequestFail, from which AppStoreReviewMode
 * is set. The loader and the mode keep static state, so the fixture resets them to keep tests
 * apart. Where a request must stay open, the handler waits at a gate in the test server.
 */
#include "playerdata/AppStoreReviewMode.h"
#include "playerdata/RemoteReviewModeLoader.h"
#include "playerdata/RequestSigning.h"
#include "playerdata/RequestsMgr.h"

#include "playerdata/GameServiceTestBed.h"

#include "platform/RawRequestCapture.h"

namespace escape {
namespace {

class SignedRequestsTest : public testing::GameServiceTestBed {
 protected:
  // The loader's state outlives any fixture object, so it is cleared before a test as well as
  // after it.
  SignedRequestsTest() { RemoteReviewModeLoader::Reset(); }
  ~SignedRequestsTest() override {
    RemoteReviewModeLoader::Reset();
    AppStoreReviewMode::Reset();
  }

  void ServeNever(const std::string& path) {
    server_holds_answers_ = true;
    server_.Server().Post(path, [this](const httplib::Request&, httplib::Response& response) {
      // The hit is counted before the wait, so PumpUntilHits can tell that the request has arrived
      // while its answer is still held back.
      ++hits_;
      server_.WaitAtGate();
      response.set_content("late", "text/plain");
    });
  }
  SingleHttp::Callback Record() {
    // Results are copied into the list, so they can be checked after the manager has dropped its
    // requests.
    return [this](const ResultInfo& result) { reported_.push_back(result); };
  }

  std::vector<ResultInfo> reported_;
};

TEST_F(SignedRequestsTest, RequestsAreKeyedByARunningNumberAndReportedOnce) {
  server_.Server().Post("/s", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{}", "application/json");
  });
  auto& manager = RequestsMgr::Instance();
  const auto first = manager.Create(platform::HttpMethod::Post, server_.Url("/s"), Record());
  const auto second = manager.Create(platform::HttpMethod::Post, server_.Url("/s"), Record());
  // Keys are given by Create, in order of creation; both are set before anything is sent.
  EXPECT_EQ(first->Key(), "1");
  EXPECT_EQ(second->Key(), "2");
  // Only the first request gets a tag, so below a tag must be present exactly when the key is "1".
  first->AddCustomTimeout(3).AddTag(std::string("first tag"));
  first->Send();
  second->Send();
  Pump();
  ASSERT_EQ(reported_.size(), 2u);
  for (const ResultInfo& result : reported_) {
    EXPECT_EQ(result.State, RequestState::Success);
    EXPECT_EQ(result.Tag.has_value(), result.Key == "1");
  }
  // The two answers may arrive in either order, so the tagged result is picked by its key.
  EXPECT_EQ(std::any_cast<std::string>(reported_[0].Key == "1" ? reported_[0].Tag : reported_[1].Tag),
            "first tag");
  EXPECT_EQ(manager.Count(), 0u);
  // Five ticks run past the time-out of three set on the first request; a finished request must
  // not report a time-out later.
  for (int tick = 0; tick < 5; ++tick) {
    Tick();
  }
  EXPECT_EQ(reported_.size(), 2u);
}

TEST_F(SignedRequestsTest, ACustomTimeOutFiresOnceOnItsTickAndTheLateCompletionIsDropped) {
  ServeNever("/never");
  const auto http =
      RequestsMgr::Instance().Create(platform::HttpMethod::Post, server_.Url("/never"), Record());
  http->AddCustomTimeout(8);
  http->Send();
  // Ticking starts once the server has the request, so the time-out strikes a transfer that is
  // truly under way.
  PumpUntilHits(1);
  // With a time-out of 8, ticks 1 to 7 report nothing and the eighth reports Fail without a
  // response.
  for (int tick = 1; tick <= 7; ++tick) {
    Tick();
  }
  EXPECT_TRUE(reported_.empty());
  Tick();
  ASSERT_EQ(reported_.size(), 1u);
  EXPECT_EQ(reported_[0].Key, "1");
  EXPECT_EQ(reported_[0].State, RequestState::Fail);
  EXPECT_FALSE(reported_[0].Response);
  Settle();
  Tick();
  // A completion that comes after the time-out must leave the single report as it is.
  EXPECT_EQ(reported_.size(), 1u);
}

TEST_F(SignedRequestsTest, TheWireCarriesTheHeadersInOrderAndTheEmptyBody) {
  // The order of headers shows only in the raw text, as httplib's header map does not keep the
  // order of arrival.
  platform::testing::RawRequestCapture capture;
  GameServiceSettings settings = GameServiceConnection::Settings();
  // Only the host changes; the other settings stay as bound, so the client id and version on the
  // wire are the usual ones.
  settings.host = capture.Url("");
  GameServiceConnection::Bind(client_, settings);
  RemoteReviewModeLoader::RequestRemoteExamineVersions();
  EXPECT_TRUE(RemoteReviewModeLoader::IsLoading());
  Pump();
  EXPECT_FALSE(RemoteReviewModeLoader::IsLoading());

  const std::string& wire = capture.Request();
  EXPECT_TRUE(wire.starts_with("POST /utils/api/v1/getExamineVersions HTTP/1.1\r\n")) << wire;
  // Each header must start after the one before it, though others may stand in between. The
  // leading line break in the search keeps a name from matching inside another header.
  std::size_t previous = 0;
  for (const char* name : {"client-version: 1.0.5", "Content-Type: application/json", "clientId: test-client",
                           "timestamp: ", "requestId: ", "solt: test-client", "sign: "}) {
    const std::size_t at = wire.find(std::string("\r\n") + name);
    ASSERT_NE(at, std::string::npos) << name;
    EXPECT_GT(at, previous) << name;
    previous = at;
  }
  // The blank line ends the headers, and the empty body is still the two characters of an empty
  // JSON object.
  EXPECT_TRUE(wire.ends_with("\r\n\r\n{}")) << wire;

  // The signature is the one of the headers as sent.
  const auto value_of = [&wire](const std::string& name) {
    // The 4 covers the line break before the name and the colon and space after it. For "sign" the
    // value starts 4 + 4 = 8 characters after the match.
    const std::size_t start = wire.find("\r\n" + name + ": ") + name.size() + 4;
    return wire.substr(start, wire.find("\r\n", start) - start);
  };
  // Timestamp and request id differ from run to run, so they are read back from the wire and the
  // signature is computed again from them.
  platform::HttpHeaders headers =
      RequestSigning::CommonHeaders("test-client", std::stoll(value_of("timestamp")), value_of("requestId"));
  EXPECT_EQ(RequestSigning::Sign(headers, {}), value_of("sign"));
}

struct ReviewCase {
  const char* name;
  int status;
  const char* body;
  RemoteReviewModeLoader::ResultType expected;
};

TEST_F(SignedRequestsTest, ReviewModeFollowsTheListedVersions) {
  using Type = RemoteReviewModeLoader::ResultType;
  // The client version is 1.0.5, so only android_1.0.5 gives On. The second case shows that the
  // code in the body does not matter, and the last that a failed HTTP status outweighs a matching
  // list.
  const std::vector<ReviewCase> cases = {
      {"listed", 200, R"({"code":1,"data":{"versions":["android_1.0.4","android_1.0.5"]}})", Type::On},
      {"listed under another code", 200, R"({"code":0,"msg":"x","data":{"versions":["android_1.0.5"]}})",
       Type::On},
      {"another version", 200, R"({"code":1,"data":{"versions":["android_1.0.6"]}})", Type::Off},
      {"another platform", 200, R"({"code":1,"data":{"versions":["ios_1.0.5"]}})", Type::Off},
      {"empty list", 200, R"({"code":1,"data":{"versions":[]}})", Type::Off},
      {"no list", 200, R"({"code":1,"data":{}})", Type::Off},
      {"not a list", 200, R"({"code":1,"data":{"versions":"android_1.0.5"}})", Type::Off},
      {"not json", 200, "<html>", Type::Off},
      {"server error", 500, R"({"code":1,"data":{"versions":["android_1.0.5"]}})", Type::RequestFail},
  };
  const ReviewCase* current = nullptr;
  // One route serves all cases: the handler follows the pointer when a request arrives, so current
  // must be set before the request is made.
  server_.Server().Post("/utils/api/v1/getExamineVersions",
                        [&current](const httplib::Request&, httplib::Response& response) {
                          response.status = current->status;
                          response.set_content(current->body, "application/json");
                        });
  for (const ReviewCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An answer without a list keeps the earlier one, so without this reset the On of the first
    // cases would carry over into "no list" or "not json".
    RemoteReviewModeLoader::Reset();
    current = &c;
    RemoteReviewModeLoader::RequestRemoteExamineVersions();
    Pump();
    EXPECT_EQ(RemoteReviewModeLoader::CheckContainCurrentVersion(), c.expected);
    AppStoreReviewMode::Set(RemoteReviewModeLoader::CheckContainCurrentVersion());
    // Off and RequestFail both leave the mode off; only On turns it on.
    EXPECT_EQ(AppStoreReviewMode::IsOn(), c.expected == Type::On);
  }
}

TEST_F(SignedRequestsTest, AnAnswerWithoutAListKeepsTheEarlierList) {
  bool with_list = true;
  server_.Server().Post(
      "/utils/api/v1/getExamineVersions", [&with_list](const httplib::Request&, httplib::Response& response) {
        response.set_content(with_list ? R"({"code":1,"data":{"versions":["android_1.0.5"]}})" : "broken",
                             "application/json");
      });
  RemoteReviewModeLoader::RequestRemoteExamineVersions();
  Pump();
  // The second answer is no JSON at all, yet the list from the first must still decide.
  with_list = false;
  RemoteReviewModeLoader::RequestRemoteExamineVersions();
  Pump();
  EXPECT_EQ(RemoteReviewModeLoader::CheckContainCurrentVersion(), RemoteReviewModeLoader::ResultType::On);
  EXPECT_EQ(RemoteReviewModeLoader::OpenVersions(), std::vector<std::string>{"android_1.0.5"});
}

// The loader sets its own limit here: loading holds through tick 7 and ends on tick 8, with no
// answer from the server.
TEST_F(SignedRequestsTest, NoAnswerWithinEightTicksEndsTheLoadingWithReviewModeOff) {
  ServeNever("/utils/api/v1/getExamineVersions");
  RemoteReviewModeLoader::RequestRemoteExamineVersions();
  PumpUntilHits(1);
  for (int tick = 1; tick <= 7; ++tick) {
    Tick();
    EXPECT_TRUE(RemoteReviewModeLoader::IsLoading()) << tick;
  }
  Tick();
  EXPECT_FALSE(RemoteReviewModeLoader::IsLoading());
  EXPECT_EQ(RemoteReviewModeLoader::CheckContainCurrentVersion(),
            RemoteReviewModeLoader::ResultType::RequestFail);
  AppStoreReviewMode::Set(RemoteReviewModeLoader::CheckContainCurrentVersion());
  EXPECT_FALSE(AppStoreReviewMode::IsOn());
}

}  // namespace
}  // namespace escape
