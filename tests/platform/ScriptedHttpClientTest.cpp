/*
 * Pins down the scripted HTTP client that stands in for the network in tests. Answers are scripted
 * per address, requests are recorded when sent, and completions run inside Poll. Unscripted
 * requests stay pending until the test answers or aborts them. Downloads go through a check of the
 * file before it replaces the target.
 */
#include "platform/http/HttpDownloadFile.h"
#include "platform/http/ScriptedHttpClient.h"

#include "platform/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace platform {
namespace {

using Answer = ScriptedHttpClient::Answer;

class ScriptedHttpClientTest : public ::testing::Test {
 protected:
  // Collects each result in results_, in the order in which the completions run. The callback
  // holds this, so it must not run after the fixture is gone.
  HttpRequestId Get(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.headers.Set("client-version", "1.0.0");
    return client_.Send(request, [this](const HttpResult& result) { results_.push_back(result); });
  }

  ScriptedHttpClient client_;
  std::vector<HttpResult> results_;
};

TEST_F(ScriptedHttpClientTest, AnswerArrivesOnTheScriptedPollAndRequestsAreRecorded) {
  // The answer is scripted without a query and still matches the request below, which has one.
  // With polls = 3 the first two polls deliver nothing.
  client_.AddAnswer("https://service.test/common/time", {.body = "{\"code\":1}", .polls = 3});
  const HttpRequestId id = Get("https://service.test/common/time?format=yyyyMMddHHmmss");
  EXPECT_TRUE(results_.empty());
  client_.Poll();
  client_.Poll();
  EXPECT_TRUE(results_.empty());
  EXPECT_TRUE(client_.IsPending(id));
  client_.Poll();
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_TRUE(results_[0].IsSuccess());
  EXPECT_EQ(results_[0].response.body, "{\"code\":1}");
  EXPECT_FALSE(client_.IsPending(id));

  ASSERT_EQ(client_.SentRequests().size(), 1u);
  EXPECT_EQ(client_.SentRequests()[0].id, id);
  EXPECT_EQ(client_.SentRequests()[0].request.headers.Get("client-version"), "1.0.0");
}

TEST_F(ScriptedHttpClientTest, AnswersAreTakenInOrderAndTheLastOneRepeats) {
  const std::string url = "https://service.test/utils/api/v1/getUserNation";
  client_.AddAnswer(url, {.state = HttpResultState::Failed, .error = "offline"});
  client_.AddAnswer(url, {.status = 500});
  client_.AddAnswer(url, {.body = "ok"});
  // Four requests meet three answers: offline, 500, ok, and then ok again. One poll per request is
  // enough because these answers set no poll count.
  for (int attempt = 0; attempt < 4; ++attempt) {
    Get(url);
    client_.Poll();
  }
  ASSERT_EQ(results_.size(), 4u);
  EXPECT_EQ(results_[0].state, HttpResultState::Failed);
  EXPECT_EQ(results_[0].error, "offline");
  EXPECT_EQ(results_[1].response.status, 500);
  EXPECT_EQ(results_[2].response.body, "ok");
  EXPECT_EQ(results_[3].response.body, "ok");
}

TEST_F(ScriptedHttpClientTest, UnscriptedRequestWaitsUntilAnsweredOrAborted) {
  const HttpRequestId silent = Get("https://service.test/silent");
  const HttpRequestId aborted = Get("https://service.test/aborted");
  for (int poll = 0; poll < 5; ++poll) {
    client_.Poll();
  }
  EXPECT_TRUE(results_.empty());

  // Aborting does not call the completion at once; the Aborted result comes with the next Poll.
  client_.Abort(aborted);
  EXPECT_TRUE(results_.empty());
  EXPECT_TRUE(client_.AnswerPending(silent, {.body = "late"}));
  // A request can be answered once; the second try returns false and "late" stands.
  EXPECT_FALSE(client_.AnswerPending(silent, {.body = "twice"}));
  client_.Poll();
  ASSERT_EQ(results_.size(), 2u);
  // The answered request reports first although the other was aborted before it.
  EXPECT_EQ(results_[0].response.body, "late");
  EXPECT_EQ(results_[1].state, HttpResultState::Aborted);
  // This request has already reported, so a second abort adds no result.
  client_.Abort(aborted);
  client_.Poll();
  EXPECT_EQ(results_.size(), 2u);
}

TEST_F(ScriptedHttpClientTest, RequestsSentFromACompletionWaitForTheNextPoll) {
  client_.AddAnswer("https://service.test/a", {});
  HttpRequest first;
  first.url = "https://service.test/a";
  int completions = 0;
  client_.Send(first, [&](const HttpResult&) {
    ++completions;
    // Sent from inside a completion, this request has to wait for the second Poll; otherwise one
    // Poll would count to 2. The single scripted answer repeats and serves both.
    client_.Send(first, [&](const HttpResult&) { ++completions; });
  });
  client_.Poll();
  EXPECT_EQ(completions, 1);
  client_.Poll();
  EXPECT_EQ(completions, 2);
}

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

TEST_F(ScriptedHttpClientTest, DownloadsFollowTheSameFileRules) {
  testing::ScopedTempFolder folder;
  const auto target = folder / "package.bytes";
  client_.AddAnswer("https://patch.test/good.bytes", {.body = "new package"});
  client_.AddAnswer("https://patch.test/refused.bytes", {.body = "bad package"});
  std::vector<HttpResult> downloads;
  const auto record = [&](const HttpResult& result) { downloads.push_back(result); };

  HttpRequest good;
  good.url = "https://patch.test/good.bytes";
  // The check looks at the content of the file it is handed, and its true lets the download reach
  // the target.
  client_.Download(
      good, target, [](const std::filesystem::path& file) { return ReadFile(file) == "new package"; },
      record);
  client_.Poll();
  ASSERT_EQ(downloads.size(), 1u);
  EXPECT_TRUE(downloads[0].IsSuccess());
  EXPECT_EQ(ReadFile(target), "new package");

  HttpRequest refused;
  refused.url = "https://patch.test/refused.bytes";
  client_.Download(
      refused, target, [](const std::filesystem::path&) { return false; }, record);
  client_.Poll();
  ASSERT_EQ(downloads.size(), 2u);
  EXPECT_EQ(downloads[1].state, HttpResultState::Failed);
  // A refused download must leave the earlier package in place, and its temporary file must be
  // gone as well.
  EXPECT_EQ(ReadFile(target), "new package");
  EXPECT_FALSE(std::filesystem::exists(TemporaryDownloadFile(target)));
}

}  // namespace
}  // namespace platform
