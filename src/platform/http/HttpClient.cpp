/*
 * Runs HTTP requests and file downloads on one libcurl multi handle per client. A request becomes
 * a heap-held transfer that stays in the running map while libcurl fills it through the body and
 * header callbacks. Poll drives the handle, turns ended transfers into results in a due queue, and
 * then calls their completions, so these run inside Poll and not inside Send or Abort. Transfers
 * advance when Poll or FrameUpdate is called; the wait methods just sleep until there is activity
 * or the time is up. A process-wide list of clients lets one wait cover them all.
 */
#include "platform/http/HttpClient.h"

#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"
#include "platform/http/HttpDownloadFile.h"
#include "platform/http/UrlForLog.h"

#include <curl/curl.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view TrimLineEnd(std::string_view text) {
  while (!text.empty() &&
         (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  return text;
}

std::string_view TrimStart(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  return text;
}

}  // namespace

// Holds what one request needs from start to completion. libcurl keeps raw pointers to it and into
// it (the error buffer, the request body, the header list), so it must stay at one address while
// the transfer runs; moving the unique_ptr that owns it leaves that address alone.
struct HttpTransfer {
  HttpRequestId id = 0;
  HttpRequest request;
  HttpCompletion on_complete;
  std::unique_ptr<CURL, EasyDeleter> easy;
  std::unique_ptr<curl_slist, HeaderListDeleter> header_list;
  HttpResponse response;
  std::uint64_t received_bytes = 0;
  bool over_cap = false;
  std::string local_error;
  std::array<char, CURL_ERROR_SIZE> error_text{};
  // Downloads only.
  std::filesystem::path target;
  std::unique_ptr<std::FILE, FileCloser> file;
  HttpDownloadCheck check;

  bool IsDownload() const { return !target.empty(); }

  // Flushes stdio's buffer to the system, has the system write it to disk, then closes. Does
  // nothing once the file is closed, so Abort can reach it twice: through DiscardTemporary and
  // again through Complete.
  void CloseFile() {
    if (file) {
      std::fflush(file.get());
      ::fsync(::fileno(file.get()));
      file.reset();
    }
  }

  void DiscardTemporary() {
    CloseFile();
    if (IsDownload()) {
      DiscardDownload(target);
    }
  }
};

namespace {

// Called by libcurl with successive pieces of the body. Returning a count other than the one given
// makes libcurl stop with a write error; over_cap or local_error then tells ResultOf the real
// reason.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<HttpTransfer*>(user);
  const std::size_t bytes = size * count;
  // Tested before anything is stored: with a cap of 100 and 90 bytes in, a piece of 20 is refused
  // whole, while one of 10 still fits.
  if (transfer.received_bytes + bytes > transfer.request.max_body_bytes) {
    transfer.over_cap = true;
    return 0;
  }
  if (transfer.file) {
    if (std::fwrite(data, 1, bytes, transfer.file.get()) != bytes) {
      transfer.local_error = "cannot write " + TemporaryDownloadFile(transfer.target).string();
      return 0;
    }
  } else {
    transfer.response.body.append(data, bytes);
  }
  transfer.received_bytes += bytes;
  return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<HttpTransfer*>(user);
  const std::string_view line = TrimLineEnd(std::string_view(data, size * count));
  if (line.starts_with("HTTP/")) {
    // A new status line (after an interim answer) starts a new header set.
    transfer.response.headers = HttpHeaders();
    // "HTTP/1.1 404 Not Found" has spaces at 8 and 12, which leaves "Not Found"; "HTTP/2 200" has
    // no second space and gives an empty message.
    const auto code_start = line.find(' ');
    const auto message_start =
        code_start == std::string_view::npos ? code_start : line.find(' ', code_start + 1);
    transfer.response.status_message =
        message_start == std::string_view::npos ? std::string() : std::string(line.substr(message_start + 1));
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    transfer.response.headers.Add(line.substr(0, colon), TrimStart(line.substr(colon + 1)));
  }
  // The full count, even for ignored lines such as the blank one that ends the headers; another
  // value would end the transfer.
  return size * count;
}

std::unique_ptr<curl_slist, HeaderListDeleter> MakeHeaderList(const HttpHeaders& headers) {
  curl_slist* list = nullptr;
  const auto append = [&list](const std::string& line) {
    if (curl_slist* extended = curl_slist_append(list, line.c_str())) {
      list = extended;
    }
  };
  for (const auto& [name, value] : headers.Entries()) {
    // libcurl sends a header with an empty value only in the "Name;" form.
    append(value.empty() ? name + ";" : name + ": " + value);
  }
  if (!headers.Has("Expect")) {
    // No waiting for "100 Continue" before larger bodies.
    append("Expect:");
  }
  return std::unique_ptr<curl_slist, HeaderListDeleter>(list);
}

void SetMethod(CURL* easy, const HttpRequest& request) {
  switch (request.method) {
    case HttpMethod::Get:
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
      return;
    case HttpMethod::Head:
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
      return;
    case HttpMethod::Post:
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      break;
    case HttpMethod::Put:
    case HttpMethod::Delete:
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, std::string(HttpMethodName(request.method)).c_str());
      break;
  }
  // A POST sets its body even when empty, since libcurl would otherwise ask its read callback for
  // one. libcurl does not copy these bytes, so the request must live as long as the transfer.
  if (request.method == HttpMethod::Post || !request.body.empty()) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
}

void Configure(HttpTransfer& transfer, const HttpClientOptions& options) {
  CURL* easy = transfer.easy.get();
  const HttpRequest& request = transfer.request;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is not followed: a 302 comes back as a finished result with that status.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.ca_bundle_file.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, options.ca_bundle_file.c_str());
  }
  // This limit covers the whole transfer, connecting included. libcurl reads 0 as no limit here,
  // and as its own default for the connect timeout below.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connect_timeout.count()));
  // Stops early when the server announces too long a body; the count in OnBody covers bodies of
  // unannounced length.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.max_body_bytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error_text.data());
  // Lets CollectFinished get from the bare easy handle back to its transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  SetMethod(easy, request);
  transfer.header_list = MakeHeaderList(request.headers);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.header_list.get());
}

// Tells a timeout while connecting from a later one: a measured connect time or any request bytes
// sent means the connection was made.
bool HasConnected(CURL* easy) {
  curl_off_t connect_time = 0;
  long request_size = 0;
  curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connect_time);
  curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &request_size);
  return connect_time > 0 || request_size > 0;
}

// Finished means that an HTTP answer arrived whole, whatever its status, so a 404 is finished too.
// The response is moved out of the transfer, so this works once per transfer. Otherwise the result
// carries an error and no partial body.
HttpResult ResultOf(HttpTransfer& transfer, CURLcode code) {
  HttpResult result;
  if (code == CURLE_OK) {
    result.state = HttpResultState::Finished;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &transfer.response.status);
    result.response = std::move(transfer.response);
    return result;
  }
  // The cap comes first: a refusal by OnBody reaches this point as a plain write error, whose own
  // text would hide the cause.
  if (transfer.over_cap || code == CURLE_FILESIZE_EXCEEDED) {
    result.error = "response body larger than " + std::to_string(transfer.request.max_body_bytes) + " bytes";
  } else if (!transfer.local_error.empty()) {
    result.error = transfer.local_error;
  } else {
    result.error = transfer.error_text[0] != '\0' ? transfer.error_text.data() : curl_easy_strerror(code);
  }
  if (code == CURLE_OPERATION_TIMEDOUT) {
    result.state = HasConnected(transfer.easy.get()) ? HttpResultState::ProcessingTimedOut
                                                     : HttpResultState::ConnectionTimedOut;
  } else {
    result.state = HttpResultState::Failed;
  }
  return result;
}

}  // namespace

struct HttpClientState {
  struct DueCompletion {
    HttpRequestId id;
    HttpCompletion callback;
    HttpResult result;
  };

  HttpClientOptions options;
  CURLM* multi = nullptr;
  std::unordered_map<HttpRequestId, std::unique_ptr<HttpTransfer>> running;
  std::vector<DueCompletion> due;
  HttpRequestId next_id = 1;

  // Queues the result for Deliver and does not call back itself. A download's file is closed
  // before it is settled, so no bytes are still waiting in stdio's buffer by then.
  void Complete(HttpTransfer& transfer, HttpResult result) {
    if (transfer.IsDownload()) {
      transfer.CloseFile();
      SettleDownload(transfer.target, transfer.check, result);
    }
    const std::string_view method = HttpMethodName(transfer.request.method);
    if (result.state == HttpResultState::Finished) {
      Log::Debug("http ", method, " ", UrlForLog(transfer.request.url), ": ", result.response.status);
    } else {
      Log::Debug("http ", method, " ", UrlForLog(transfer.request.url), ": ",
                 HttpResultStateName(result.state), " (", result.error, ")");
    }
    due.push_back({transfer.id, std::move(transfer.on_complete), std::move(result)});
  }

  // Gives out ids from 1 upwards. A request that cannot start still gets an id and a failed result
  // in the due queue, so the caller hears of it from Poll and not from inside Send.
  HttpRequestId Start(std::unique_ptr<HttpTransfer> transfer) {
    transfer->id = next_id++;
    const HttpRequestId id = transfer->id;
    transfer->easy.reset(curl_easy_init());
    if (!transfer->easy) {
      Complete(*transfer,
               {.state = HttpResultState::Failed, .response = {}, .error = "cannot create a transfer"});
      return id;
    }
    Configure(*transfer, options);
    if (curl_multi_add_handle(multi, transfer->easy.get()) != CURLM_OK) {
      Complete(*transfer,
               {.state = HttpResultState::Failed, .response = {}, .error = "cannot start the transfer"});
      return id;
    }
    running.emplace(id, std::move(transfer));
    return id;
  }

  void CollectFinished() {
    int still_running = 0;
    curl_multi_perform(multi, &still_running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) {
        continue;
      }
      // The message dies with the handle's removal, so take what is needed first.
      CURL* easy = message->easy_handle;
      const CURLcode code = message->data.result;
      char* owner = nullptr;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
      curl_multi_remove_handle(multi, easy);
      // The extracted node keeps the transfer alive to the end of this pass, since ResultOf still
      // queries its easy handle.
      auto node = running.extract(reinterpret_cast<HttpTransfer*>(owner)->id);
      if (HttpTransfer* transfer = node.empty() ? nullptr : node.mapped().get()) {
        Complete(*transfer, ResultOf(*transfer, code));
      }
    }
  }

  void Deliver() {
    // The queue is swapped out first because a callback may call Send or Abort, which can add to
    // it; such results wait for the next Poll.
    for (auto& completion : std::exchange(due, {})) {
      if (completion.callback) {
        GuardedCall([&] { completion.callback(completion.result); }, [] { return "http completion"; });
      }
    }
  }

  // Drops running transfers and undelivered results alike, without calling their completions.
  void StopAll() {
    for (auto& [id, transfer] : running) {
      curl_multi_remove_handle(multi, transfer->easy.get());
      transfer->DiscardTemporary();
    }
    running.clear();
    due.clear();
  }
};

namespace {

// The clients alive, for WaitForAnyActivity.
struct LiveClients {
  std::mutex mutex;
  std::vector<HttpClientState*> clients;
};

LiveClients& Live() {
  static LiveClients live;
  return live;
}

}  // namespace

HttpClient::HttpClient(HttpClientOptions options) : state_(std::make_unique<HttpClientState>()) {
  InitialiseCurlOnce();
  state_->options = std::move(options);
  state_->multi = curl_multi_init();
  if (state_->multi == nullptr) {
    throw std::runtime_error("http client: cannot create the transfer set");
  }
  const std::lock_guard lock(Live().mutex);
  Live().clients.push_back(state_.get());
}

HttpClient::~HttpClient() {
  {
    const std::lock_guard lock(Live().mutex);
    std::erase(Live().clients, state_.get());
  }
  // Easy handles have to leave the multi handle before it is cleaned up, so this comes first.
  state_->StopAll();
  curl_multi_cleanup(state_->multi);
}

HttpRequestId HttpClient::Send(HttpRequest request, HttpCompletion on_complete) {
  auto transfer = std::make_unique<HttpTransfer>();
  transfer->request = std::move(request);
  transfer->on_complete = std::move(on_complete);
  return state_->Start(std::move(transfer));
}

HttpRequestId HttpClient::Download(HttpRequest request, const std::filesystem::path& target,
                                   HttpDownloadCheck check, HttpCompletion on_complete) {
  auto transfer = std::make_unique<HttpTransfer>();
  transfer->request = std::move(request);
  transfer->on_complete = std::move(on_complete);
  transfer->target = target;
  transfer->check = std::move(check);
  const std::filesystem::path temporary = TemporaryDownloadFile(target);
  // Opened before Start, because an open file is what makes OnBody write to disk and not to
  // memory.
  transfer->file.reset(std::fopen(temporary.c_str(), "wb"));
  if (!transfer->file) {
    const HttpRequestId id = state_->next_id++;
    transfer->id = id;
    Log::Warning("http download: cannot create ", temporary.string());
    state_->Complete(
        *transfer,
        {.state = HttpResultState::Failed, .response = {}, .error = "cannot create " + temporary.string()});
    return id;
  }
  return state_->Start(std::move(transfer));
}

// Ignores an id that is not running, such as one whose result is already queued. Otherwise the
// completion still comes, with the state Aborted, at a later Poll.
void HttpClient::Abort(HttpRequestId id) {
  const auto found = state_->running.find(id);
  if (found == state_->running.end()) {
    return;
  }
  auto transfer = std::move(found->second);
  state_->running.erase(found);
  curl_multi_remove_handle(state_->multi, transfer->easy.get());
  transfer->DiscardTemporary();
  state_->Complete(*transfer, {.state = HttpResultState::Aborted, .response = {}, .error = "aborted"});
}

void HttpClient::Poll() {
  state_->CollectFinished();
  state_->Deliver();
}

void HttpClient::FrameUpdate(const Clock&) {
  Poll();
}

void HttpClient::WaitForActivity(std::chrono::milliseconds longest) {
  if (!state_->due.empty()) {
    return;
  }
  curl_multi_poll(state_->multi, nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

// False means that no client has work; true means that some client has, even when the time ran out
// without activity.
bool HttpClient::WaitForAnyActivity(std::chrono::milliseconds longest) {
  std::vector<CURLM*> busy;
  {
    const std::lock_guard lock(Live().mutex);
    for (const HttpClientState* client : Live().clients) {
      if (!client->due.empty()) {
        return true;
      }
      if (!client->running.empty()) {
        busy.push_back(client->multi);
      }
    }
  }
  if (busy.empty()) {
    return false;
  }
  // Clients are polled one after another, so they share the time: 100 ms over 3 clients gives 33
  // each, while 2 ms over 5 would give 0 and is raised to 1.
  const int share = std::max(1, static_cast<int>(longest.count() / static_cast<long>(busy.size())));
  for (CURLM* multi : busy) {
    int active = 0;
    curl_multi_poll(multi, nullptr, 0, share, &active);
    if (active > 0) {
      break;
    }
  }
  return true;
}

// Stays true after the transfer has ended until its result is delivered; inside the callback it is
// already false, as Deliver has emptied the queue.
bool HttpClient::IsPending(HttpRequestId id) const {
  return state_->running.contains(id) ||
         std::any_of(state_->due.begin(), state_->due.end(), [id](const auto& due) { return due.id == id; });
}

std::size_t HttpClient::PendingCount() const {
  return state_->running.size() + state_->due.size();
}

std::optional<HttpProgress> HttpClient::GetProgress(HttpRequestId id) const {
  const auto found = state_->running.find(id);
  if (found == state_->running.end()) {
    return std::nullopt;
  }
  // libcurl reports an unknown length as -1, which is passed on as a total of 0.
  curl_off_t length = -1;
  curl_easy_getinfo(found->second->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return HttpProgress{.received_bytes = found->second->received_bytes,
                      .total_bytes = length > 0 ? static_cast<std::uint64_t>(length) : 0};
}

}  // namespace platform
