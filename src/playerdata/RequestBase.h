#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SingletonMono.h"
#include "platform/core/Clock.h"
#include "playerdata/HttpInfo.h"
#include "playerdata/OneSecondTicker.h"

namespace escape {

// Keyed game-service requests that are sent once: the first result, or the custom time-out counted down in
// one-second ticks, reaches the entry's callback and ends the entry. The caller sends; the manager never
// re-sends. Its object survives scene changes; when it goes, its requests are aborted and their callbacks
// dropped.
template <typename T>
class RequestBase : public SingletonMono<T> {
 public:
  // Removes the entry, then aborts its transfer, whose completion then reaches nobody.
  void Abort(const std::string& key) {
    if (const Entry entry = FindEntry(key)) {
      Remove(entry);
      entry->Http->ForceAbort();
    }
  }

  // The route of every result of the manager's requests: the entry's callback, then the entry goes.
  void OnResult(const ResultInfo& result) {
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
  using Entry = std::shared_ptr<HttpInfo>;

  // A new entry under the key, whose results come back through OnResult.
  std::shared_ptr<SingleHttp> Register(const std::string& key, platform::HttpMethod type, std::string url,
                                       SingleHttp::Callback callback) {
    platform::WeakHandle<T> self(static_cast<T*>(this));
    auto http = SingleHttp::Create(type, std::move(url), [self](const ResultInfo& result) {
      if (T* manager = self.Get()) {
        manager->OnResult(result);
      }
    });
    http->AddKey(key);
    requests_.push_back(std::make_shared<HttpInfo>(HttpInfo{http, std::move(callback)}));
    return http;
  }

  Entry FindEntry(const std::string& key) const {
    const auto found = std::find_if(requests_.begin(), requests_.end(),
                                    [&key](const Entry& entry) { return entry->Http->Key() == key; });
    return found == requests_.end() ? nullptr : *found;
  }

  void OnUpdate() override {
    if (ticker_.Advance(static_cast<float>(this->GetEngine().GetClock().DeltaTime()))) {
      CheckCustomTimeout();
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
  // Every request's time-out drops by one a tick, sent or not; at 0 it fails without an answer and its
  // transfer is aborted, unreported since the entry is gone.
  void CheckCustomTimeout() {
    const std::vector<Entry> snapshot = requests_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
      const std::shared_ptr<SingleHttp> http = (*it)->Http;
      if (FindEntry(http->Key()) != *it) {
        continue;
      }
      http->AddCustomTimeout(http->CustomTimeout() - 1.0f);
      if (http->CustomTimeout() > 0.0f) {
        continue;
      }
      OnResult(ResultInfo{http->Key(), http->Tag(), RequestState::Fail, std::nullopt});
      http->ForceAbort();
    }
  }

  void Remove(const Entry& entry) { std::erase(requests_, entry); }

  // In the order added.
  std::vector<Entry> requests_;
  OneSecondTicker ticker_;
};

}  // namespace escape
