#include "playerdata/RepeatRequestsManager.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace escape {

std::shared_ptr<SingleHttp> RepeatRequestsManager::Create(const std::string& key, platform::HttpMethod type,
                                                          std::string url, SingleHttp::Callback callback,
                                                          int repeat_count, bool is_success_remove_request,
                                                          bool is_abort_remove_request, float interval_time) {
  if (key.empty()) {
    platform::Log::Error("Http request key is empty");
    return nullptr;
  }
  interval_time = std::max(interval_time, 1.0f);
  if (const Entry existing = FindEntry(key)) {
    if (existing->Http->Type() != type) {
      platform::Log::Error("Http request key same，but http type not same");
      return nullptr;
    }
    existing->ResultCallback = std::move(callback);
    existing->RepeatRequestBaseInterval = interval_time;
    existing->RepeatCount = repeat_count;
    existing->IsSuccessRemoveRequest = is_success_remove_request;
    existing->IsAbortRemoveRequest = is_abort_remove_request;
    return existing->Http;
  }
  platform::WeakHandle<RepeatRequestsManager> self(this);
  auto http = SingleHttp::Create(type, std::move(url), [self](const ResultInfo& result) {
    if (RepeatRequestsManager* manager = self.Get()) {
      manager->OnResult(result);
    }
  });
  http->AddKey(key);
  auto entry = std::make_shared<RepeatHttpInfo>();
  entry->Http = http;
  entry->ResultCallback = std::move(callback);
  entry->RepeatCount = repeat_count;
  entry->RepeatRequestInterval = interval_time;
  entry->RepeatRequestBaseInterval = interval_time;
  entry->IsSuccessRemoveRequest = is_success_remove_request;
  entry->IsAbortRemoveRequest = is_abort_remove_request;
  requests_.push_back(std::move(entry));
  return http;
}

void RepeatRequestsManager::Abort(const std::string& key) {
  const Entry entry = FindEntry(key);
  if (!entry) {
    return;
  }
  if (entry->IsAbortRemoveRequest) {
    Remove(key);
  }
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
  if (entry->RepeatCount > 0) {
    --entry->RepeatCount;
  }
  entry->RepeatRequestInterval = result.State == RequestState::Fail ? entry->RepeatRequestInterval * 2.0f
                                                                    : entry->RepeatRequestBaseInterval;
  if (entry->RepeatCount == 0 || (result.State == RequestState::Success && entry->IsSuccessRemoveRequest)) {
    Remove(result.Key);
  }
  if (const SingleHttp::Callback callback = entry->ResultCallback) {
    callback(result);
  }
}

std::shared_ptr<SingleHttp> RepeatRequestsManager::GetHttp(const std::string& key) const {
  const Entry entry = FindEntry(key);
  return entry ? entry->Http : nullptr;
}

const RepeatHttpInfo* RepeatRequestsManager::Find(const std::string& key) const {
  return FindEntry(key).get();
}

void RepeatRequestsManager::OnUpdate() {
  if (ticker_.Advance(static_cast<float>(GetEngine().GetClock().DeltaTime()))) {
    Check();
  }
}

void RepeatRequestsManager::OnDestroy() {
  for (const Entry& entry : requests_) {
    entry->Http->DropCallback();
    entry->Http->ForceAbort();
  }
  requests_.clear();
  SingletonMono::OnDestroy();
}

void RepeatRequestsManager::Check() {
  CheckCustomTimeout();
  CheckRepeatRequest();
}

void RepeatRequestsManager::CheckCustomTimeout() {
  const std::vector<Entry> snapshot = requests_;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    const Entry& entry = *it;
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
  const std::vector<Entry> snapshot = requests_;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    const Entry& entry = *it;
    if (!entry->IsRequestEnd || !IsRegistered(entry)) {
      continue;
    }
    ++entry->Duration;
    if (entry->RepeatRequestInterval > static_cast<float>(entry->Duration)) {
      continue;
    }
    entry->Duration = 0;
    entry->IsRequestEnd = false;
    entry->Http->Send();
  }
}

RepeatRequestsManager::Entry RepeatRequestsManager::FindEntry(const std::string& key) const {
  const auto it = std::find_if(requests_.begin(), requests_.end(),
                               [&key](const Entry& entry) { return entry->Http->Key() == key; });
  return it == requests_.end() ? nullptr : *it;
}

void RepeatRequestsManager::Remove(const std::string& key) {
  std::erase_if(requests_, [&key](const Entry& entry) { return entry->Http->Key() == key; });
}

bool RepeatRequestsManager::IsRegistered(const Entry& entry) const {
  return std::find(requests_.begin(), requests_.end(), entry) != requests_.end();
}

}  // namespace escape
