#pragma once

#include "platform/HttpTypes.h"
#include "platform/IFrameUpdater.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct HttpClientOptions {
  // Certificate authorities to trust instead of the system's (a local test server). Peers and host names are
  // verified whatever is set here.
  std::string ca_bundle_file;
};

using HttpRequestId = std::uint64_t;
using HttpCompletion = std::function<void(const HttpResult&)>;
// Judges a finished download before it replaces its target (a digest check, for instance).
using HttpDownloadCheck = std::function<bool(const std::filesystem::path& temporary_file)>;

struct HttpClientState;

// HTTP and HTTPS transfers on the main thread, advanced by Poll once a frame. Completions are delivered only
// from Poll, never inside Send, Download or Abort; an aborted transfer completes on the next Poll with the
// Aborted state. Redirects are not followed. Destroying the client stops every transfer and drops their
// completions. Log lines carry the host and path of a URL, never its query. Registered with the engine in the
// Input phase, it polls once a frame.
class HttpClient final : public IFrameUpdater {
public:
  explicit HttpClient(HttpClientOptions options = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpRequestId Send(HttpRequest request, HttpCompletion on_complete);
  // Writes the body to TemporaryFileFor(target) and renames it onto the target only after a 2xx answer that
  // the check (when given) accepts; in every other case the temporary file is removed and the target is left
  // as it was. The result's body is empty.
  HttpRequestId Download(HttpRequest request, const std::filesystem::path& target, HttpDownloadCheck check,
                         HttpCompletion on_complete);
  // Does nothing unless the transfer is still running.
  void Abort(HttpRequestId id);

  // Advances the transfers, then delivers every completion that is due.
  void Poll();
  void FrameUpdate(const Clock& clock) override;
  std::string UpdaterName() const override { return "http client"; }
  // Blocks until a transfer has network activity or `longest` has passed. For headless drivers and tests;
  // a frame loop never calls it.
  void WaitForActivity(std::chrono::milliseconds longest);

  // From Send until the completion has been delivered.
  bool IsPending(HttpRequestId id) const;
  std::size_t PendingCount() const;
  // Bytes of the body received so far; nothing unless the transfer is running.
  std::optional<HttpProgress> GetProgress(HttpRequestId id) const;

  static std::filesystem::path TemporaryFileFor(const std::filesystem::path& target);

private:
  std::unique_ptr<HttpClientState> state_;
};

}  // namespace platform
