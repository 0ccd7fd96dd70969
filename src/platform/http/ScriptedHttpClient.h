#pragma once

#include "platform/core/IFrameUpdater.h"
#include "platform/http/IHttpClient.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace platform {

// An HTTP client that answers from a script instead of the network, for tests and offline runs. Like the
// network client it completes only from Poll: an answer arrives on the `polls`-th Poll after the send (at
// least the next one), an abort on the next Poll. A request with no scripted answer stays pending until it is
// aborted or answered by hand, like a server that never replies.
class ScriptedHttpClient final : public IHttpClient, public IFrameUpdater {
 public:
  struct Answer {
    HttpResultState state = HttpResultState::Finished;
    long status = 200;
    std::string body{};
    HttpHeaders headers{};
    std::string error{};
    int polls = 1;
  };

  // Answers for requests to `url`: matched exactly, else by the URL without its query. Each request takes the
  // next answer in the order added; the last one answers every later request.
  void AddAnswer(const std::string& url, Answer answer);
  void ClearAnswers();
  // Answers a pending request that had no scripted answer; false when it is not pending or already answered.
  bool AnswerPending(HttpRequestId id, Answer answer);

  HttpRequestId Send(HttpRequest request, HttpCompletion on_complete) override;
  HttpRequestId Download(HttpRequest request, const std::filesystem::path& target, HttpDownloadCheck check,
                         HttpCompletion on_complete) override;
  void Abort(HttpRequestId id) override;
  bool IsPending(HttpRequestId id) const override;
  // The scripted body's size as the total; nothing received until the answer arrives.
  std::optional<HttpProgress> GetProgress(HttpRequestId id) const override;

  void Poll();
  void FrameUpdate(const Clock& clock) override;
  std::string UpdaterName() const override { return "scripted http client"; }

  // Every request sent or downloaded, in order, with the id it got.
  struct SentRequest {
    HttpRequestId id;
    HttpRequest request;
  };
  const std::vector<SentRequest>& SentRequests() const { return sent_; }

 private:
  struct Pending {
    HttpRequestId id = 0;
    std::string url;
    HttpCompletion on_complete;
    std::optional<Answer> answer;
    bool aborted = false;
    // Downloads only.
    std::filesystem::path target;
    HttpDownloadCheck check;
  };

  HttpRequestId Start(HttpRequest request, Pending pending);
  std::optional<Answer> TakeAnswer(const std::string& url);
  Pending* Find(HttpRequestId id);
  const Pending* Find(HttpRequestId id) const;
  void Deliver(Pending& pending);

  std::map<std::string, std::deque<Answer>> answers_;
  std::vector<Pending> pending_;
  std::vector<SentRequest> sent_;
  HttpRequestId next_id_ = 1;
};

}  // namespace platform
