/*
 * Sends requests built by SeedHttpManager to a local test server. The caller gets an object, may
 * still change its request, and starts the transfer with Send; Pump then lets the answers reach
 * one shared recording callback. The test compares the recorded bodies and the captured log with
 * each outcome.
 */
#include "playerdata/SeedHttpManager.h"

#include "playerdata/GameServiceTestBed.h"

#include "platform/core/Log.h"

namespace escape {
namespace {

class SeedHttpManagerTest : public testing::GameServiceTestBed {
 protected:
  struct Answer {
    std::string url;
    std::optional<std::string> body;
  };
  SeedHttpManager::Callback Record() {
    return [this](const platform::HttpRequest& request, const platform::HttpResponse* response) {
      // A null response marks a transfer that did not succeed; the empty optional keeps it apart
      // from a success with an empty body.
      answers_.push_back({request.url, response != nullptr ? std::optional(response->body) : std::nullopt});
    };
  }
  std::vector<Answer> answers_;
};

TEST_F(SeedHttpManagerTest, TheCallerAddsHeadersAndSendsAndOnlyASuccessfulStatusGivesTheResponse) {
  server_.Server().Get("/install_data/v4.0/app",
                       [](const httplib::Request& request, httplib::Response& response) {
                         // Echoing the accept header proves that a header set after Get still goes
                         // out.
                         response.set_content(request.get_header_value("accept"), "text/plain");
                       });
  server_.Server().Get("/missing",
                       [](const httplib::Request&, httplib::Response& response) { response.status = 404; });

  platform::ScopedLogCapture log;
  auto found = SeedHttpManager::Get(server_.Url("/install_data/v4.0/app?devkey=dummy-key"), Record());
  found.Request().headers.Set("accept", "application/json");
  found.Send();
  SeedHttpManager::Get(server_.Url("/missing"), Record()).Send();
  SeedHttpManager::Get("http://127.0.0.1:1/closed", Record()).Send();
  Pump();

  ASSERT_EQ(answers_.size(), 3u);
  // Answers are told apart by URL, because the three transfers may finish in a different order.
  for (const Answer& answer : answers_) {
    if (answer.url.find("install_data") != std::string::npos) {
      EXPECT_EQ(answer.body, "application/json");
    } else {
      EXPECT_EQ(answer.body, std::nullopt) << answer.url;
    }
  }
  EXPECT_TRUE(log.Contains("====HTTPMgr.Request finished Successfully"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Status Code: 404-Not Found"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Request Finished with Error! "));
  // The query string carries a key, which must not reach the log.
  EXPECT_FALSE(log.Contains("dummy-key"));
}

}  // namespace
}  // namespace escape
