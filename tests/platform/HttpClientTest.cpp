/*
 * Runs the HTTP client against real servers on the loopback interface and checks what its
 * completions receive. Sending or downloading just starts a transfer; the completion runs later
 * from Poll, which the tests call in a loop that also waits for socket activity. The fixture
 * collects results in a shared list, and tests wait for that list to fill. Where timing matters, a
 * server handler stops at a gate, which holds a transfer open until the test has aborted it, timed
 * it out or looked at its progress.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpDownloadFile.h"
#include "platform/system/Digest.h"

#include "platform/LocalHttpServer.h"
#include "platform/RawRequestCapture.h"
#include "platform/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <sstream>

namespace platform {
namespace {

using namespace std::chrono_literals;

// With waits of up to 10 ms each, 2000 rounds bound a failing test to roughly 20 seconds.
constexpr int kMaxPolls = 2000;

// Polls until the condition holds; each round waits for socket activity, so the bound is generous but a
// passing test takes only as long as the round trips.
template <typename Condition>
bool PollUntil(HttpClient& client, Condition condition) {
  // The condition is tested before the first wait, so one that already holds costs nothing and
  // polls nothing.
  for (int round = 0; round < kMaxPolls && !condition(); ++round) {
    client.WaitForActivity(10ms);
    client.Poll();
  }
  // Asks again, because the loop also ends when the rounds run out, and the last poll may have met
  // the condition.
  return condition();
}

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened reads
// as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

// Repeats the alphabet so that misplaced data shows: in a payload of 64 KiB the second half starts
// at index 32768, which is 8 modulo 26 and so an "i", not the "a" that opens the first half.
std::string Payload(std::size_t size) {
  std::string payload;
  for (std::size_t index = 0; index < size; ++index) {
    payload.push_back(static_cast<char>('a' + index % 26));
  }
  return payload;
}

// Gives a port that refuses connections. The address leaves the port at 0, so the kernel picks a
// free one on bind; the socket is closed again without ever listening.
int ClosedLocalPort() {
  const int socket_fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  // Bind does not write the chosen port back, so it has to be asked for while the socket is still
  // open.
  socklen_t size = sizeof(address);
  ::getsockname(socket_fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(socket_fd);
  return ntohs(address.sin_port);
}

class HttpClientTest : public ::testing::Test {
 protected:
  // Declared before the client, so the client's connections close before the server stops.
  testing::LocalHttpServer server_;
  HttpClient client_;
  // Members are destroyed in reverse order, so this list goes before the client. That works
  // because a client being destroyed drops its open completions instead of calling them.
  std::vector<HttpResult> results_;

  // The callback holds a pointer to the fixture and appends a copy of each result, so the list is
  // in order of completion, not of sending.
  HttpCompletion Record() {
    return [this](const HttpResult& result) { results_.push_back(result); };
  }
  bool Completed() const { return !results_.empty(); }
};

TEST_F(HttpClientTest, GetDeliversStatusHeadersAndBodyOnlyFromPoll) {
  server_.Server().Get("/common/time", [](const httplib::Request& request, httplib::Response& response) {
    response.set_header("X-Reply", "yes");
    response.set_content("{\"code\":1,\"format\":\"" + request.get_param_value("format") + "\"}",
                         "application/json");
  });
  HttpRequest request;
  request.url = server_.Url("/common/time?format=yyyyMMddHHmmss");
  const HttpRequestId id = client_.Send(request, Record());
  // The request counts as pending from the moment it is sent, and nothing is delivered before the
  // first poll.
  EXPECT_TRUE(client_.IsPending(id));
  EXPECT_TRUE(results_.empty());

  ASSERT_TRUE(PollUntil(client_, [&] { return Completed(); }));
  ASSERT_EQ(results_.size(), 1u);
  const HttpResult& result = results_[0];
  EXPECT_EQ(result.state, HttpResultState::Finished);
  EXPECT_TRUE(result.IsSuccess());
  EXPECT_EQ(result.response.status, 200);
  EXPECT_EQ(result.response.status_message, "OK");
  // The server set "X-Reply"; the lookup ignores case.
  EXPECT_EQ(result.response.headers.Get("x-reply"), "yes");
  EXPECT_EQ(result.response.headers.Get("Content-Type"), "application/json");
  // The handler echoes the query parameter, which proves that the query reached the server along
  // with the path.
  EXPECT_EQ(result.response.body, "{\"code\":1,\"format\":\"yyyyMMddHHmmss\"}");
  EXPECT_FALSE(client_.IsPending(id));
  EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(HttpClientTest, PostSendsMethodHeadersAndBody) {
  server_.Server().Post(
      "/utils/api/v1/getExamineVersions", [](const httplib::Request& request, httplib::Response& response) {
        // The reply joins the method, two headers and the body with bars, so a single comparison
        // below checks everything that was sent.
        response.status = 201;
        response.set_content(request.method + "|" + request.get_header_value("clientId") + "|" +
                                 request.get_header_value("Content-Type") + "|" + request.body,
                             "text/plain");
      });
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = server_.Url("/utils/api/v1/getExamineVersions");
  request.headers.Set("Content-Type", "application/json");
  request.headers.Set("clientId", "test-client");
  request.body = "{}";
  client_.Send(request, Record());

  ASSERT_TRUE(PollUntil(client_, [&] { return Completed(); }));
  EXPECT_EQ(results_[0].response.status, 201);
  EXPECT_EQ(results_[0].response.body, "POST|test-client|application/json|{}");
}

TEST_F(HttpClientTest, HeadersGoOnTheWireInTheirOrder) {
  // A raw capture is needed because the regular test server parses headers into a map, which does
  // not keep the order they were sent in.
  testing::RawRequestCapture capture;
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = capture.Url("/signed");
  for (const char* name :
       {"client-version", "Content-Type", "clientId", "timestamp", "requestId", "solt", "sign"}) {
    request.headers.Set(name, std::string("value-of-") + name);
  }
  // Replacing a value keeps the header where it was.
  request.headers.Set("clientid", "test-client");
  // A header with an empty value must still go out, as a bare "Empty:" line.
  request.headers.Set("Empty", "");
  request.body = "{\"debug\":true}";
  client_.Send(request, Record());
  ASSERT_TRUE(PollUntil(client_, [&] { return Completed(); }));
  ASSERT_TRUE(results_[0].IsSuccess()) << results_[0].error;

  const std::string& wire = capture.Request();
  EXPECT_TRUE(wire.starts_with("POST /signed HTTP/1.1\r\n")) << wire;
  // Holds the position of the last header found; each one must start further on, which checks the
  // order and not just the presence.
  std::size_t previous = 0;
  for (const std::string line :
       {"client-version: value-of-client-version", "Content-Type: value-of-Content-Type",
        "clientId: test-client", "timestamp: value-of-timestamp", "requestId: value-of-requestId",
        "solt: value-of-solt", "sign: value-of-sign", "Empty:"}) {
    // The line breaks on both sides force a match of the whole line, so a longer value or a
    // different letter case would not be found. Replacing "clientid" above therefore has to keep
    // the original spelling "clientId".
    const auto at = wire.find("\r\n" + line + "\r\n");
    ASSERT_NE(at, std::string::npos) << line << " missing in\n" << wire;
    EXPECT_GT(at, previous) << line << " out of order in\n" << wire;
    previous = at;
  }
  // An Expect header would have the client hold back the body until the server agrees to take it.
  EXPECT_EQ(wire.find("Expect:"), std::string::npos);
  // The body must follow the blank line directly and end the request, with nothing after it.
  EXPECT_TRUE(wire.ends_with("\r\n\r\n{\"debug\":true}")) << wire;
}

TEST_F(HttpClientTest, ErrorStatusIsAFinishedTransferThatIsNotASuccess) {
  server_.Server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
    response.status = 404;
    response.set_content("no such thing", "text/plain");
  });
  HttpRequest request;
  request.url = server_.Url("/missing");
  client_.Send(request, Record());
  ASSERT_TRUE(PollUntil(client_, [&] { return Completed(); }));
  // Finished says that the transfer ran to its end; success also depends on the status. The status
  // text and body of the error stay available to the caller.
  EXPECT_EQ(results_[0].state, HttpResultState::Finished);
  EXPECT_FALSE(results_[0].IsSuccess());
  EXPECT_EQ(results_[0].response.status, 404);
  EXPECT_EQ(results_[0].response.status_message, "Not Found");
  EXPECT_EQ(results_[0].response.body, "no such thing");
}

TEST_F(HttpClientTest, SlowAnswerTimesOutAsProcessingTimeOut) {
  server_.Server().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
    // The handler blocks here and the test does not open the gate, so the answer cannot arrive
    // before the timeout.
    server_.WaitAtGate();
    response.set_content("late", "text/plain");
  });
  HttpRequest request;
  request.url = server_.Url("/slow");
  // The connection itself succeeds at once on loopback, so these 200 ms run out while waiting for
  // the answer. That is reported differently from a connect that times out.
  request.timeout = 200ms;
  client_.Send(request, Record());
  ASSERT_TRUE(PollUntil(client_, [&] { return Completed(); }));
  EXPECT_EQ(results_[0].state, HttpResultState::ProcessingTimedOut);
  EXPECT_FALSE(results_[0].error.empty());
}

// A listener that never accepts, with its backlog already full: the kernel drops further connection attempts,
// so a connect can only time out.
class FullBacklogListener {
 public:
  // Listens on a port chosen by the kernel with a backlog of 0, then starts four connections that
  // are never accepted, which uses up the little room the queue has.
  FullBacklogListener() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(listener_, 0);
    socklen_t size = sizeof(address);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    for (int& filler : fillers_) {
      // Non-blocking, because a connect that finds the queue full would otherwise hang this
      // constructor.
      filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    }
  }
  ~FullBacklogListener() {
    // The fillers stay open for the whole life of the listener; closing them earlier could free
    // room in the queue.
    for (int filler : fillers_) {
      ::close(filler);
    }
    ::close(listener_);
  }
  // The object owns raw descriptors, and a copy would close them a second time.
  FullBacklogListener(const FullBacklogListener&) = delete;
  FullBacklogListener& operator=(const FullBacklogListener&) = delete;

  int Port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::array<int, 4> fillers_{};
};

TEST_F(HttpClientTest, UnansweredConnectTimesOutAsConnectionTimeOut) {
  FullBacklogListener listener;
  HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/common/time";
  // Limits the connect phase alone, so the result must name the connection and not the processing
  // of the request.
  request.connect_timeout = 200ms;
  client_.Send(request, Record());
  ASSERT_TRUE(PollUntil(client_, [&] { return Completed(); }));
  EXPECT_EQ(results_[0].state, HttpResultState::ConnectionTimedOut) << results_[0].error;
}

TEST_F(HttpClientTest, AbortCompletesOnTheNextPollWithTheAbortedState) {
  server_.Server().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
    server_.WaitAtGate();
    response.set_content("late", "text/plain");
  });
  HttpRequest request;
  request.url = server_.Url("/slow");
  const HttpRequestId id = client_.Send(request, Record());
  // Waits until the handler is running, so the abort hits a transfer that is truly under way and
  // not one still connecting.
  ASSERT_TRUE(PollUntil(client_, [&] { return server_.HasReachedGate(); }));

  client_.Abort(id);
  // Abort does not call the completion itself: the request stays pending and the callback runs in
  // the next poll, so callers are not re-entered from inside their own call.
  EXPECT_TRUE(results_.empty());
  EXPECT_TRUE(client_.IsPending(id));
  client_.Poll();
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_EQ(results_[0].state, HttpResultState::Aborted);

  // Neither a second abort nor the server's late answer yields another completion.
  client_.Abort(id);
  // Lets the blocked handler go on and write its answer to a request that has already completed.
  server_.OpenGate();
  client_.Poll();
  client_.Poll();
  EXPECT_EQ(results_.size(), 1u);
  EXPECT_FALSE(client_.IsPending(id));
}

TEST_F(HttpClientTest, RefusedConnectionAndRefusedSchemesFail) {
  // A port that nobody listens on, a scheme the client refuses and a string that is no address at
  // all: three different causes that must end in the same state.
  const std::string urls[] = {
      "http://127.0.0.1:" + std::to_string(ClosedLocalPort()) + "/common/time",
      "file:///etc/hostname",
      "not a url",
  };
  for (const auto& url : urls) {
    SCOPED_TRACE(url);
    results_.clear();
    HttpRequest request;
    request.url = url;
    client_.Send(request, Record());
    // Even an address that can be rejected at once does not complete inside Send; the failure
    // waits for a poll like every other result.
    EXPECT_TRUE(results_.empty());
    ASSERT_TRUE(PollUntil(client_, [&] { return Completed(); }));
    EXPECT_EQ(results_[0].state, HttpResultState::Failed);
    EXPECT_FALSE(results_[0].error.empty());
  }
}

TEST_F(HttpClientTest, BodyOverTheCapFailsCleanly) {
  // Shared with the handlers, which may still run on the server's threads after the client gave up.
  const auto payload = std::make_shared<const std::string>(Payload(10000));
  server_.Server().Get("/sized", [payload](const httplib::Request&, httplib::Response& response) {
    response.set_content(*payload, "application/octet-stream");
  });
  server_.Server().Get("/chunked", [payload](const httplib::Request&, httplib::Response& response) {
    // The first path announces its length of 10000 up front, so it can be refused early. A chunked
    // answer gives no length, so the cap can only be noticed by counting what arrives.
    response.set_chunked_content_provider(
        "application/octet-stream", [payload](std::size_t offset, httplib::DataSink& sink) {
          // The offset is the number of bytes sent so far; once it reaches the end, done closes
          // the chunked body.
          if (offset >= payload->size()) {
            sink.done();
            return true;
          }
          // Pieces of 1000 bytes, or whatever is left: the fifth brings the total to 5000 and so
          // past the cap of 4096.
          const std::size_t size = std::min<std::size_t>(1000, payload->size() - offset);
          return sink.write(payload->data() + offset, size);
        });
  });
  for (const char* path : {"/sized", "/chunked"}) {
    SCOPED_TRACE(path);
    results_.clear();
    HttpRequest request;
    request.url = server_.Url(path);
    request.max_body_bytes = 4096;
    client_.Send(request, Record());
    ASSERT_TRUE(PollUntil(client_, [&] { return Completed(); }));
    EXPECT_EQ(results_[0].state, HttpResultState::Failed);
    EXPECT_NE(results_[0].error.find("larger than 4096 bytes"), std::string::npos) << results_[0].error;
    // What had arrived before the cap was hit is dropped, so a caller cannot mistake a cut body
    // for a whole one.
    EXPECT_TRUE(results_[0].response.body.empty());
  }
  results_.clear();
  HttpRequest fits;
  fits.url = server_.Url("/chunked");
  // A cap equal to the payload size still passes: the limit is inclusive.
  fits.max_body_bytes = payload->size();
  client_.Send(fits, Record());
  ASSERT_TRUE(PollUntil(client_, [&] { return Completed(); }));
  EXPECT_EQ(results_[0].response.body, *payload);
}

TEST_F(HttpClientTest, LogLinesNeverCarryTheQuery) {
  server_.Server().Get("/install_data/v4.0/app", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{}", "application/json");
  });
  // Installed before sending, so that lines written at the start of the request are captured as
  // well as those at its end.
  ScopedLogCapture capture;
  HttpRequest request;
  request.url = server_.Url("/install_data/v4.0/app?devkey=dummy-dev-key&device_id=dummy-device");
  client_.Send(request, Record());
  ASSERT_TRUE(PollUntil(client_, [&] { return Completed(); }));
  // Shows that the request was logged at all; without this the loop below would also pass on an
  // empty log.
  EXPECT_TRUE(capture.Contains("/install_data/v4.0/app"));
  for (const auto& entry : capture.Sink().Entries()) {
    EXPECT_EQ(entry.message.find("dummy-dev-key"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("dummy-device"), std::string::npos) << entry.message;
  }
}

TEST_F(HttpClientTest, ThrowingCompletionIsLoggedAndTheOthersStillArrive) {
  server_.Server().Get("/ok", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("ok", "text/plain");
  });
  HttpRequest request;
  request.url = server_.Url("/ok");
  ScopedLogCapture capture;
  // The exception must stay inside the poll, or the second completion and the frame around it
  // would be lost.
  client_.Send(request, [](const HttpResult&) { throw std::runtime_error("handler failed"); });
  client_.Send(request, Record());
  // The two transfers may finish in either order, so waiting for the recorded one alone could end
  // the test before the throwing one has run.
  ASSERT_TRUE(PollUntil(client_, [&] { return Completed() && client_.PendingCount() == 0; }));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "handler failed"));
}

TEST_F(HttpClientTest, EngineFramesPollTheClient) {
  server_.Server().Get("/ok", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("ok", "text/plain");
  });
  Engine engine;
  // From here on the engine's step polls the client; the loop below makes no poll of its own.
  engine.AddUpdater(FramePhase::Input, client_);
  HttpRequest request;
  request.url = server_.Url("/ok");
  client_.Send(request, Record());
  for (int frame = 0; frame < kMaxPolls && !Completed(); ++frame) {
    client_.WaitForActivity(10ms);
    engine.Step(1.0 / 60.0);
  }
  // The client belongs to the fixture and the engine to this test, so the client is taken out
  // before the engine goes.
  engine.RemoveUpdater(client_);
  ASSERT_TRUE(Completed());
  EXPECT_EQ(results_[0].response.body, "ok");
}

TEST_F(HttpClientTest, WaitingOnEveryClientWaitsOnlyWhileATransferRuns) {
  server_.Server().Get("/ok", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("ok", "text/plain");
  });
  // With no transfer running there is nothing to wait for, and the call says so by returning
  // false.
  EXPECT_FALSE(HttpClient::WaitForAnyActivity(10ms));
  HttpRequest request;
  request.url = server_.Url("/ok");
  client_.Send(request, Record());
  for (int round = 0; round < kMaxPolls && !Completed(); ++round) {
    // The transfer stays registered until a poll delivers its completion, so each round before
    // that must return true, even if the answer is already in.
    EXPECT_TRUE(HttpClient::WaitForAnyActivity(10ms));
    client_.Poll();
  }
  ASSERT_TRUE(Completed());
  EXPECT_EQ(results_[0].response.body, "ok");
  EXPECT_FALSE(HttpClient::WaitForAnyActivity(10ms));
}

TEST_F(HttpClientTest, HttpsToAPlainServerFailsWithoutFallingBack) {
  server_.Server().Get("/ok", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("ok", "text/plain");
  });
  HttpRequest request;
  // The port speaks plain HTTP, so the TLS handshake fails. A silent retry without TLS would find
  // "/ok" and finish normally, which the expected state rules out.
  request.url = "https://127.0.0.1:" + std::to_string(server_.Port()) + "/ok";
  client_.Send(request, Record());
  ASSERT_TRUE(PollUntil(client_, [&] { return Completed(); }));
  EXPECT_EQ(results_[0].state, HttpResultState::Failed);
}

const std::filesystem::path kTlsFixtures = std::filesystem::path(ESCAPE_FIXTURES_DIR) / "tls";

// The server's certificate is issued for 127.0.0.1 by a test authority that only the test trusts.
TEST(HttpClientTlsTest, PeerAndHostAreVerified) {
  testing::LocalHttpServer server((kTlsFixtures / "server.pem").string(),
                                  (kTlsFixtures / "server.key").string());
  server.Server().Get("/ok", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("secure", "text/plain");
  });
  struct Case {
    std::string name;
    std::string ca_bundle_file;
    std::string url;
    bool succeeds;
  };
  // An empty bundle name leaves the system's authorities, which do not know the test one. In the
  // last case the authority is trusted and the same server answers, but the certificate does not
  // cover "localhost", so the name check alone must refuse it.
  const Case cases[] = {
      {"trusted authority", (kTlsFixtures / "test-ca.pem").string(), server.Url("/ok"), true},
      {"system authorities only", "", server.Url("/ok"), false},
      {"wrong host name", (kTlsFixtures / "test-ca.pem").string(),
       "https://localhost:" + std::to_string(server.Port()) + "/ok", false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // The bundle is set when a client is built, so each case needs its own; this also keeps a
    // connection made by one case from serving the next.
    HttpClient client({.ca_bundle_file = one.ca_bundle_file});
    std::optional<HttpResult> result;
    HttpRequest request;
    request.url = one.url;
    client.Send(request, [&](const HttpResult& done) { result = done; });
    ASSERT_TRUE(PollUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->IsSuccess(), one.succeeds) << result->error;
    if (one.succeeds) {
      EXPECT_EQ(result->response.body, "secure");
    } else {
      // The error has to mention the certificate, so that a refused connection or a timeout does
      // not pass for a failed verification.
      EXPECT_NE(result->error.find("certificate"), std::string::npos) << result->error;
    }
  }
}

// Serves a package in two halves with the gate between them, so a test can look at a download midway.
class HttpDownloadTest : public HttpClientTest {
 protected:
  static constexpr std::size_t kSize = 64 * 1024;

  void SetUp() override {
    // The handler keeps its own share of the payload and reaches only the server, which outlives its threads.
    auto payload = std::make_shared<const std::string>(payload_);
    testing::LocalHttpServer& server = server_;
    server_.Server().Get("/patch/package.bytes",
                         [payload, &server](const httplib::Request&, httplib::Response& response) {
                           // The length is given up front, so the client knows the total before
                           // the body is complete. The provider is called again with a new offset
                           // until all 65536 bytes are sent.
                           response.set_content_provider(
                               kSize, "application/octet-stream",
                               [payload, &server](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 // The first call starts at 0 and runs straight through; the
                                 // second starts at 32768 and waits here with half of the package
                                 // already out.
                                 if (offset == kSize / 2) {
                                   server.WaitAtGate();
                                 }
                                 // Offset 0 sends up to 32768, stopping right at the gate; from
                                 // 32768 on the rest is sent up to 65536.
                                 const std::size_t end = offset < kSize / 2 ? kSize / 2 : kSize;
                                 return sink.write(payload->data() + offset, end - offset);
                               });
                         });
    target_ = folder_ / "d41d8cd98f00b204e9800998ecf8427e_package.bytes";
  }

  HttpRequest PackageRequest() const {
    HttpRequest request;
    request.url = server_.Url("/patch/package.bytes");
    return request;
  }

  // Waits until half of the package has arrived.
  void PollUntilHalfway(HttpRequestId id) {
    // ASSERT needs a function returning void and leaves just this helper, so after a failure here
    // the calling test still goes on.
    ASSERT_TRUE(PollUntil(client_, [&] {
      const auto progress = client_.GetProgress(id);
      // Progress is empty for a request that is no longer pending, so it is tested before it is
      // read.
      return progress && progress->received_bytes >= kSize / 2;
    }));
  }

  testing::ScopedTempFolder folder_;
  const std::string payload_ = Payload(kSize);
  std::filesystem::path target_;
};

TEST_F(HttpDownloadTest, ProgressRunsOnATemporaryFileRenamedOnlyAtTheEnd) {
  // Stays empty if the check is not called, which the comparison below would reveal.
  std::optional<std::filesystem::path> checked;
  const HttpRequestId id = client_.Download(
      PackageRequest(), target_,
      [&](const std::filesystem::path& temporary) {
        checked = temporary;
        // The check sees the complete file under its temporary name, before the rename, so a bad
        // download can be refused while the target is untouched.
        return Digest::Md5HexOfFile(temporary) == Digest::Md5Hex(payload_);
      },
      Record());
  PollUntilHalfway(id);
  const auto progress = client_.GetProgress(id);
  // Exactly half, 32768 of 65536 bytes, because the server cannot pass the gate yet. The total is
  // already known.
  EXPECT_EQ(progress->received_bytes, kSize / 2);
  EXPECT_EQ(progress->total_bytes, kSize);
  // While data is arriving the target does not exist, so anyone looking for it cannot find a
  // partial package.
  EXPECT_FALSE(std::filesystem::exists(target_));
  EXPECT_TRUE(std::filesystem::exists(TemporaryDownloadFile(target_)));

  server_.OpenGate();
  ASSERT_TRUE(PollUntil(client_, [&] { return Completed(); }));
  EXPECT_TRUE(results_[0].IsSuccess()) << results_[0].error;
  // A downloaded body goes to the file and is not also kept in memory.
  EXPECT_TRUE(results_[0].response.body.empty());
  EXPECT_EQ(checked, TemporaryDownloadFile(target_));
  // Comparing inside EXPECT_TRUE keeps a failure from printing 64 KiB of text twice.
  EXPECT_TRUE(ReadFile(target_) == payload_);
  EXPECT_FALSE(std::filesystem::exists(TemporaryDownloadFile(target_)));
  EXPECT_FALSE(client_.GetProgress(id).has_value());
}

TEST_F(HttpDownloadTest, InterruptedDownloadLeavesNoFileAndKeepsAnOldTarget) {
  struct Case {
    std::string name;
    bool old_target;
  };
  for (const Case& one : {Case{"absent target", false}, Case{"old target", true}}) {
    SCOPED_TRACE(one.name);
    results_.clear();
    // Clears the target between cases; removing a file that does not exist is no error.
    std::filesystem::remove(target_);
    if (one.old_target) {
      // The temporary stream is closed at the end of this statement, so the old content is on disk
      // before the download starts.
      std::ofstream(target_) << "old package";
    }
    const HttpRequestId id = client_.Download(PackageRequest(), target_, nullptr, Record());
    // Half of the data has arrived by now, so there is a partly written temporary file for the
    // abort to clean up.
    PollUntilHalfway(id);
    client_.Abort(id);
    client_.Poll();
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_[0].state, HttpResultState::Aborted);
    EXPECT_FALSE(std::filesystem::exists(TemporaryDownloadFile(target_)));
    // The target exists afterwards exactly when it did before: the abort neither creates it nor
    // deletes it.
    EXPECT_EQ(std::filesystem::exists(target_), one.old_target);
    if (one.old_target) {
      EXPECT_EQ(ReadFile(target_), "old package");
    }
  }
}

TEST_F(HttpDownloadTest, RefusedCheckOrErrorStatusLeavesTheTargetAlone) {
  // Opened in advance, so the package comes through without a pause.
  server_.OpenGate();
  server_.Server().Get("/patch/absent.bytes", [](const httplib::Request&, httplib::Response& response) {
    response.status = 404;
    response.set_content("not here", "text/plain");
  });
  std::ofstream(target_) << "old package";

  client_.Download(
      PackageRequest(), target_, [](const std::filesystem::path&) { return false; }, Record());
  HttpRequest absent;
  absent.url = server_.Url("/patch/absent.bytes");
  client_.Download(absent, target_, nullptr, Record());
  ASSERT_TRUE(PollUntil(client_, [&] { return results_.size() == 2; }));

  for (const auto& result : results_) {
    EXPECT_FALSE(result.IsSuccess());
  }
  // The order of the two completions is not fixed, so they are told apart by state: a refused
  // check is Failed, while a 404 is a Finished transfer.
  const bool refused_first = results_[0].state == HttpResultState::Failed;
  const HttpResult& refused = refused_first ? results_[0] : results_[1];
  const HttpResult& missing = refused_first ? results_[1] : results_[0];
  EXPECT_EQ(refused.error, "the downloaded file failed its check");
  EXPECT_EQ(missing.state, HttpResultState::Finished);
  EXPECT_EQ(missing.response.status, 404);
  // Neither the refused package nor the text of the error page may replace the old file.
  EXPECT_EQ(ReadFile(target_), "old package");
  EXPECT_FALSE(std::filesystem::exists(TemporaryDownloadFile(target_)));
}

TEST_F(HttpDownloadTest, UnwritableTemporaryFileFailsOnTheNextPoll) {
  // The parent folder does not exist, so the temporary file cannot be created. The download call
  // still returns normally and leaves the failure to the next poll.
  client_.Download(PackageRequest(), folder_ / "no-such-folder" / "package.bytes", nullptr, Record());
  EXPECT_TRUE(results_.empty());
  // One poll is enough, as the failure does not depend on any network traffic.
  client_.Poll();
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_EQ(results_[0].state, HttpResultState::Failed);
}

TEST(HttpClientLifetimeTest, DestroyingTheClientDropsCompletionsAndTemporaryFiles) {
  testing::LocalHttpServer server;
  server.Server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
    server.WaitAtGate();
    response.set_content("late", "text/plain");
  });
  testing::ScopedTempFolder folder;
  // Declared outside the inner scope, since the completion refers to it and it is read after the
  // client is gone.
  bool called = false;
  {
    HttpClient client;
    HttpRequest request;
    request.url = server.Url("/slow");
    client.Download(request, folder / "package.bytes", nullptr, [&](const HttpResult&) { called = true; });
    // Makes sure the request is being served when the scope ends, so the client is destroyed with
    // a transfer in flight.
    ASSERT_TRUE(PollUntil(client, [&] { return server.HasReachedGate(); }));
  }
  // The completion is dropped, not called with an aborted state, so callbacks may refer to objects
  // that are going away with the client.
  EXPECT_FALSE(called);
  EXPECT_FALSE(std::filesystem::exists(TemporaryDownloadFile(folder / "package.bytes")));
}

}  // namespace
}  // namespace platform
