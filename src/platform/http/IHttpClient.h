#pragma once

#include "platform/http/HttpTypes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace platform {

using HttpRequestId = std::uint64_t;
using HttpCompletion = std::function<void(const HttpResult&)>;
// Judges a finished download before it replaces its target (a digest check, for instance).
using HttpDownloadCheck = std::function<bool(const std::filesystem::path& temporary_file)>;

// What the game needs of an HTTP client: the network one (HttpClient) or a scripted one in tests
// (ScriptedHttpClient). Completions are delivered only from the client's poll, never inside Send, Download or
// Abort; an aborted transfer completes on the next poll with the Aborted state.
class IHttpClient {
 public:
  virtual ~IHttpClient() = default;

  virtual HttpRequestId Send(HttpRequest request, HttpCompletion on_complete) = 0;
  // Writes the body to TemporaryDownloadFile(target) and renames it onto the target only after a 2xx answer
  // that the check (when given) accepts; in every other case the temporary file is removed and the target is
  // left as it was. The result's body is empty.
  virtual HttpRequestId Download(HttpRequest request, const std::filesystem::path& target,
                                 HttpDownloadCheck check, HttpCompletion on_complete) = 0;
  // Does nothing unless the transfer is still running.
  virtual void Abort(HttpRequestId id) = 0;

  // From Send until the completion has been delivered.
  virtual bool IsPending(HttpRequestId id) const = 0;
  // Bytes of the body received so far; nothing unless the transfer is running.
  virtual std::optional<HttpProgress> GetProgress(HttpRequestId id) const = 0;
};

}  // namespace platform
