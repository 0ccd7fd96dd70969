/*
 * Plays back scripted answers through the client interface, with time counted in polls. Send and
 * Download both go through Start, which records the request and fixes its answer at once, if the
 * script has one. Poll counts the answers down, takes the due requests out of the pending list and
 * hands them to Deliver, which builds the result, settles a download's file and runs the
 * completion.
 */
#include "platform/http/ScriptedHttpClient.h"

#include "platform/core/GuardedCall.h"
#include "platform/http/HttpDownloadFile.h"

#include <algorithm>
#include <fstream>

namespace platform {

void ScriptedHttpClient::AddAnswer(const std::string& url, Answer answer) {
  answers_[url].push_back(std::move(answer));
}

void ScriptedHttpClient::ClearAnswers() {
  // Requests already sent keep the copy of the answer they took.
  answers_.clear();
}

std::optional<ScriptedHttpClient::Answer> ScriptedHttpClient::TakeAnswer(const std::string& url) {
  auto found = answers_.find(url);
  if (found == answers_.end()) {
    // Without a '?' find gives npos, so the whole URL is looked up again and misses again.
    found = answers_.find(url.substr(0, url.find('?')));
  }
  if (found == answers_.end() || found->second.empty()) {
    return std::nullopt;
  }
  Answer answer = found->second.front();
  // The last answer stays in the queue: after adding A and B, three requests get A, B and B.
  if (found->second.size() > 1) {
    found->second.pop_front();
  }
  return answer;
}

HttpRequestId ScriptedHttpClient::Start(HttpRequest request, Pending pending) {
  pending.id = next_id_++;
  pending.url = request.url;
  pending.answer = TakeAnswer(request.url);
  // Poll decrements before it compares with zero, so a count starting at 0 would go to -1 and
  // never come due.
  if (pending.answer) {
    pending.answer->polls = std::max(1, pending.answer->polls);
  }
  sent_.push_back({pending.id, std::move(request)});
  pending_.push_back(std::move(pending));
  return pending_.back().id;
}

HttpRequestId ScriptedHttpClient::Send(HttpRequest request, HttpCompletion on_complete) {
  Pending pending;
  pending.on_complete = std::move(on_complete);
  return Start(std::move(request), std::move(pending));
}

HttpRequestId ScriptedHttpClient::Download(HttpRequest request, const std::filesystem::path& target,
                                           HttpDownloadCheck check, HttpCompletion on_complete) {
  Pending pending;
  pending.on_complete = std::move(on_complete);
  pending.target = target;
  pending.check = std::move(check);
  return Start(std::move(request), std::move(pending));
}

ScriptedHttpClient::Pending* ScriptedHttpClient::Find(HttpRequestId id) {
  const auto found =
      std::find_if(pending_.begin(), pending_.end(), [id](const Pending& one) { return one.id == id; });
  return found == pending_.end() ? nullptr : &*found;
}

const ScriptedHttpClient::Pending* ScriptedHttpClient::Find(HttpRequestId id) const {
  const auto found =
      std::find_if(pending_.begin(), pending_.end(), [id](const Pending& one) { return one.id == id; });
  return found == pending_.end() ? nullptr : &*found;
}

bool ScriptedHttpClient::AnswerPending(HttpRequestId id, Answer answer) {
  Pending* pending = Find(id);
  if (pending == nullptr || pending->answer || pending->aborted) {
    return false;
  }
  // The count starts from this call, not from the send.
  answer.polls = std::max(1, answer.polls);
  pending->answer = std::move(answer);
  return true;
}

void ScriptedHttpClient::Abort(HttpRequestId id) {
  if (Pending* pending = Find(id)) {
    // Only marks the request; the next Poll completes it as Aborted, even if an answer was due
    // then.
    pending->aborted = true;
  }
}

bool ScriptedHttpClient::IsPending(HttpRequestId id) const {
  return Find(id) != nullptr;
}

std::optional<HttpProgress> ScriptedHttpClient::GetProgress(HttpRequestId id) const {
  const Pending* pending = Find(id);
  if (pending == nullptr || pending->aborted) {
    return std::nullopt;
  }
  return HttpProgress{.received_bytes = 0, .total_bytes = pending->answer ? pending->answer->body.size() : 0};
}

void ScriptedHttpClient::Deliver(Pending& pending) {
  HttpResult result;
  if (pending.aborted) {
    result.state = HttpResultState::Aborted;
    result.error = "aborted";
  } else {
    // Poll passes on only aborted or answered requests, so an answer is present here.
    const Answer& answer = *pending.answer;
    result.state = answer.state;
    result.error = answer.error;
    if (answer.state == HttpResultState::Finished) {
      result.response.status = answer.status;
      result.response.headers = answer.headers;
      result.response.body = answer.body;
    }
  }
  if (!pending.target.empty()) {
    if (result.IsSuccess()) {
      // The temporary stream closes at the end of this statement, so the file is complete before
      // the check reads it and the rename moves it. The body must be written before it is cleared
      // below.
      std::ofstream(TemporaryDownloadFile(pending.target), std::ios::binary) << result.response.body;
    }
    result.response.body.clear();
    SettleDownload(pending.target, pending.check, result);
  }
  if (pending.on_complete) {
    GuardedCall([&] { pending.on_complete(result); }, [] { return "scripted http completion"; });
  }
}

void ScriptedHttpClient::Poll() {
  // Only what was due when the poll began completes now; requests sent from a completion wait for the next.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // The abort test comes first, so an aborted request needs no answer. With polls at 2, the
    // first Poll leaves 1 and the second reaches 0 and completes it.
    if (it->aborted || (it->answer && --it->answer->polls == 0)) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Delivery runs after the loop over pending_, because a completion may call Send, which can
  // reallocate that vector and invalidate its iterators.
  for (auto& pending : due) {
    Deliver(pending);
  }
}

void ScriptedHttpClient::FrameUpdate(const Clock&) {
  // The clock is not read, so an answer's delay depends on the number of updates, not on elapsed
  // time.
  Poll();
}

}  // namespace platform
