/*
 * Sends keyed requests again after each attempt ends, until the attempts run out or a success or
 * abort removes an entry flagged for that. IsRequestEnd splits an entry's life in two: while it is
 * false, Duration counts toward the custom time-out, and while it is true, toward the next send.
 * OnResult makes the switch for completions and time-outs alike, and Check drives both counts.
 */
#include "playerdata/RepeatRequestsManager.h"

#include <algorithm>

namespace escape {

std::shared_ptr<SingleHttp> RepeatRequestsManager::Create(const std::string& key, platform::HttpMethod type,
                                                          std::string url, SingleHttp::Callback callback,
                                                          int repeat_count, bool is_success_remove_request,
                                                          bool is_abort_remove_request, float interval_time) {
  if (IsRefused(key, type)) {
    return nullptr;
  }
  // The floor keeps the doubling in OnResult effective, as a pause of 0 would stay 0.
  interval_time = std::max(interval_time, 1.0f);
  // The new url is ignored for a known key. The current pause is kept too, so an entry backed off
  // to 8 still waits 8, and the new base applies from the next result other than Fail.
  if (const Entry existing = FindEntry(key)) {
    existing->ResultCallback = std::move(callback);
    existing->RepeatRequestBaseInterval = interval_time;
    existing->RepeatCount = repeat_count;
    existing->IsSuccessRemoveRequest = is_success_remove_request;
    existing->IsAbortRemoveRequest = is_abort_remove_request;
    return existing->Http;
  }
  auto http = MakeHttp(key, type, std::move(url));
  auto entry = std::make_shared<RepeatHttpInfo>();
  entry->Http = http;
  entry->ResultCallback = std::move(callback);
  entry->RepeatCount = repeat_count;
  entry->RepeatRequestInterval = interval_time;
  entry->RepeatRequestBaseInterval = interval_time;
  entry->IsSuccessRemoveRequest = is_success_remove_request;
  entry->IsAbortRemoveRequest = is_abort_remove_request;
  Add(std::move(entry));
  return http;
}

void RepeatRequestsManager::Abort(const std::string& key) {
  const Entry entry = FindEntry(key);
  if (!entry) {
    return;
  }
  // Removal comes before the abort, so the aborted attempt's result finds no entry in OnResult and
  // no callback runs.
  if (entry->IsAbortRemoveRequest) {
    Remove(entry);
  }
  // A paused entry has no attempt to abort; without the removal flag it stays and is sent again
  // when its pause ends.
  if (!entry->IsRequestEnd) {
    entry->Http->ForceAbort();
  }
}

void RepeatRequestsManager::OnResult(const ResultInfo& result) {
  const Entry entry = FindEntry(result.Key);
  if (!entry) {
    return;
  }
  entry->Duration = 0;
  entry->IsRequestEnd = true;
  // A count of 3 ends the entry at its third result. -1 skips the decrement and so never reaches
  // 0.
  if (entry->RepeatCount > 0) {
    --entry->RepeatCount;
  }
  // The first failure already doubles the pause: with a base of 2, failures in a row wait 4, 8,
  // then 16 ticks.
  entry->RepeatRequestInterval = result.State == RequestState::Fail ? entry->RepeatRequestInterval * 2.0f
                                                                    : entry->RepeatRequestBaseInterval;
  // Removal comes before the callback, so a callback that calls Create with the same key gets a
  // new entry, not the finished one.
  if (entry->RepeatCount == 0 || (result.State == RequestState::Success && entry->IsSuccessRemoveRequest)) {
    Remove(entry);
  }
  // A copy, because the callback may call Create for this key and replace ResultCallback while it
  // runs.
  if (const SingleHttp::Callback callback = entry->ResultCallback) {
    callback(result);
  }
}

void RepeatRequestsManager::Check() {
  // Time-outs go first, so the tick that fails an entry also counts toward its pause: with a pause
  // of 2 it is sent again on the next tick.
  CheckCustomTimeout();
  CheckRepeatRequest();
}

void RepeatRequestsManager::CheckCustomTimeout() {
  const std::vector<Entry> snapshot = Snapshot();
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    const Entry& entry = *it;
    // The snapshot still holds entries that a callback earlier in this walk has removed;
    // IsRegistered skips them.
    if (entry->IsRequestEnd || !IsRegistered(entry)) {
      continue;
    }
    ++entry->Duration;
    if (entry->Http->CustomTimeout() > static_cast<float>(entry->Duration)) {
      continue;
    }
    entry->IsRequestEnd = true;
    // Keeps the request alive while its own result may remove the entry.
    const std::shared_ptr<SingleHttp> http = entry->Http;
    OnResult(ResultInfo{http->Key(), http->Tag(), RequestState::Fail, std::nullopt});
    http->AbandonAttempt();
  }
}

void RepeatRequestsManager::CheckRepeatRequest() {
  const std::vector<Entry> snapshot = Snapshot();
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    const Entry& entry = *it;
    if (!entry->IsRequestEnd || !IsRegistered(entry)) {
      continue;
    }
    ++entry->Duration;
    if (entry->RepeatRequestInterval > static_cast<float>(entry->Duration)) {
      continue;
    }
    // Both fields are reset before Send, so a result reported from within Send would not be
    // overwritten.
    entry->Duration = 0;
    entry->IsRequestEnd = false;
    entry->Http->Send();
  }
}

}  // namespace escape
