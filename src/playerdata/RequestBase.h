#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/SingletonMono.h"
#include "platform/core/Clock.h"
#include "playerdata/HttpInfo.h"
#include "playerdata/OneSecondTicker.h"

namespace escape {

// Keyed game-service requests under one manager, which ticks once a second. By default a request is sent
// once: its first result, or its custom time-out counted down in ticks, reaches the entry's callback and ends
// the entry; subclasses change that. The caller makes the first send. The manager's object survives scene
// changes; when it goes, its requests are aborted and their callbacks dropped.
template <typename T, typename Info = HttpInfo>
class RequestBase : public SingletonMono<T> {
 public:
  // Removes the entry, then aborts its transfer, whose completion then reaches nobody.
  virtual void Abort(const std::string& key) {
    if (const Entry entry = FindEntry(key)) {
      Remove(entry);
      entry->Http->ForceAbort();
    }
  }

  // The route of every result of the manager's requests: the entry's callback, then the entry goes.
  virtual void OnResult(const ResultInfo& result) {
    const Entry entry = FindEntry(result.Key);
    if (!entry) {
      return;
    }
    if (const SingleHttp::Callback callback = entry->ResultCallback) {
      callback(result);
    }
    Remove(entry);
  }

  std::shared_ptr<SingleHttp> GetHttp(const std::string& key) const {
    const Entry entry = FindEntry(key);
    return entry ? entry->Http : nullptr;
  }
  std::size_t Count() const { return requests_.size(); }

 protected:
  using Entry = std::shared_ptr<Info>;

  // A request under the key whose results come back through OnResult; Add enters it.
  std::shared_ptr<SingleHttp> MakeHttp(const std::string& key, platform::HttpMethod type, std::string url) {
    platform::WeakHandle<T> self(static_cast<T*>(this));
    auto http = SingleHttp::Create(type, std::move(url), [self](const ResultInfo& result) {
      if (T* manager = self.Get()) {
        manager->OnResult(result);
      }
    });
    http->AddKey(key);
    return http;
  }
  void Add(Entry entry) { requests_.push_back(std::move(entry)); }
  // A new plain entry under the key.
  std::shared_ptr<SingleHttp> Register(
      const std::string& key, platform::HttpMethod type, std::string url,
      SingleHttp::Callback callback) requires std::is_same_v<Info, HttpInfo> {
    auto http = MakeHttp(key, type, std::move(url));
    Add(std::make_shared<HttpInfo>(HttpInfo{http, std::move(callback)}));
    return http;
  }
  void Remove(const Entry& entry) { std::erase(requests_, entry); }

  // An empty key, or a known key with another method, is refused with an error line.
  bool IsRefused(const std::string& key, platform::HttpMethod type) const {
    if (key.empty()) {
      platform::Log::Error("Http request key is empty");
      return true;
    }
    const Entry existing = FindEntry(key);
    if (existing && existing->Http->Type() != type) {
      platform::Log::Error("Http request key same，but http type not same");
      return true;
    }
    return false;
  }

  Entry FindEntry(const std::string& key) const {
    const auto found = std::find_if(requests_.begin(), requests_.end(),
                                    [&key](const Entry& entry) { return entry->Http->Key() == key; });
    return found == requests_.end() ? nullptr : *found;
  }
  bool IsRegistered(const Entry& entry) const {
    return std::find(requests_.begin(), requests_.end(), entry) != requests_.end();
  }
  // A copy, for walks whose steps may add or remove entries.
  std::vector<Entry> Snapshot() const { return requests_; }

  // Runs once a tick.
  virtual void Check() { CheckCustomTimeout(); }

  // Every request's time-out drops by one a tick, sent or not; at 0 it fails without an answer and its
  // transfer is aborted, unreported since the entry is gone.
  virtual void CheckCustomTimeout() {
    const std::vector<Entry> snapshot = Snapshot();
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
      if (!IsRegistered(*it)) {
        continue;
      }
      const std::shared_ptr<SingleHttp> http = (*it)->Http;
      http->AddCustomTimeout(http->CustomTimeout() - 1.0f);
      if (http->CustomTimeout() > 0.0f) {
        continue;
      }
      OnResult(ResultInfo{http->Key(), http->Tag(), RequestState::Fail, std::nullopt});
      http->ForceAbort();
    }
  }

  void OnUpdate() override {
    if (ticker_.Advance(static_cast<float>(this->GetEngine().GetClock().DeltaTime()))) {
      Check();
    }
  }

  void OnDestroy() override {
    for (const Entry& entry : requests_) {
      entry->Http->DropCallback();
      entry->Http->ForceAbort();
    }
    requests_.clear();
    SingletonMono<T>::OnDestroy();
  }

 private:
  // In the order added.
  std::vector<Entry> requests_;
  OneSecondTicker ticker_;
};

}  // namespace escape
