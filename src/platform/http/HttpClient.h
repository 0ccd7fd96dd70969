#pragma once

#include "platform/core/IFrameUpdater.h"
#include "platform/http/IHttpClient.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct HttpClientOptions {
  // Certificate authorities to trust instead of the system's (a local test server). Peers and host names are
  // verified whatever is set here.
  std::string ca_bundle_file;
};

struct HttpClientState;

// HTTP and HTTPS transfers over the network on the main thread, advanced by Poll (registered with the engine
// in the Input phase, once a frame). TLS peers and host names are always verified; redirects are not
// followed. Destroying the client stops every transfer and drops their completions. Log lines carry the host
// and path of a URL, never its query.
class HttpClient final : public IHttpClient, public IFrameUpdater {
 public:
  explicit HttpClient(HttpClientOptions options = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpRequestId Send(HttpRequest request, HttpCompletion on_complete) override;
  HttpRequestId Download(HttpRequest request, const std::filesystem::path& target, HttpDownloadCheck check,
                         HttpCompletion on_complete) override;
  void Abort(HttpRequestId id) override;

  // Advances the transfers, then delivers every completion that is due.
  void Poll();
  void FrameUpdate(const Clock& clock) override;
  std::string UpdaterName() const override { return "http client"; }
  // Blocks until a transfer has network activity or `longest` has passed. For headless drivers and tests;
  // a frame loop never calls it.
  void WaitForActivity(std::chrono::milliseconds longest);
  // The same over every client alive: false at once when none has a transfer running. Lets a fixed-step
  // frame loop, whose frames outrun the machine's clock, give a real network the time its timeouts assume.
  static bool WaitForAnyActivity(std::chrono::milliseconds longest);

  bool IsPending(HttpRequestId id) const override;
  std::size_t PendingCount() const;
  std::optional<HttpProgress> GetProgress(HttpRequestId id) const override;

 private:
  std::unique_ptr<HttpClientState> state_;
};

}  // namespace platform
