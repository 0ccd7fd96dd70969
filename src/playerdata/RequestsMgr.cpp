/*
 * Tracks requests from their creation to their single report. Create gives each a key and a
 * completion route back to Result, while a pass on each tick fails those whose custom time-out has
 * run out. Both ways take the entry out of https_ before calling its callback, so whichever comes
 * first is the one that reports.
 */
#include "playerdata/RequestsMgr.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace escape {

std::shared_ptr<OwnSingleHttp> RequestsMgr::Create(platform::HttpMethod type, std::string url,
                                                   SingleHttp::Callback callback) {
  // A request may outlive the manager; the weak handle then gives null and the completion is
  // ignored.
  platform::WeakHandle<RequestsMgr> self(this);
  auto http = OwnSingleHttp::Create(type, std::move(url), [self](const ResultInfo& result) {
    if (RequestsMgr* manager = self.Get()) {
      manager->Result(result);
    }
  });
  http->AddKey(std::to_string(++counter_id_));
  https_.push_back({http, std::move(callback), 0});
  return http;
}

void RequestsMgr::Result(const ResultInfo& result) {
  const auto it = std::find_if(https_.begin(), https_.end(),
                               [&result](const HttpInfo& info) { return info.Http->Key() == result.Key; });
  if (it == https_.end()) {
    return;
  }
  // Copied because erase invalidates the iterator, and the callback may call Create, which changes
  // https_.
  const HttpInfo info = *it;
  https_.erase(it);
  if (info.ResultCallback) {
    info.ResultCallback(result);
  }
}

void RequestsMgr::OnUpdate() {
  if (ticker_.Advance(static_cast<float>(GetEngine().GetClock().DeltaTime()))) {
    CheckCustomTimeout();
  }
}

void RequestsMgr::OnDestroy() {
  for (const HttpInfo& info : https_) {
    info.Http->DropCallback();
    info.Http->ForceAbort();
  }
  https_.clear();
  SingletonMono::OnDestroy();
}

void RequestsMgr::CheckCustomTimeout() {
  // Expired entries are collected first, since their callbacks may change https_ during the walk.
  std::vector<HttpInfo> timed_out;
  for (auto it = https_.rbegin(); it != https_.rend(); ++it) {
    ++it->ElapsedTicks;
    // A time-out of 8 survives the seventh tick (8 - 7 = 1) and fails on the eighth.
    if (it->Http->CustomTimeout() - static_cast<float>(it->ElapsedTicks) <= 0.0f) {
      timed_out.push_back(*it);
    }
  }
  for (const HttpInfo& info : timed_out) {
    info.Http->AbandonAttempt();
    std::erase_if(https_, [&info](const HttpInfo& entry) { return entry.Http == info.Http; });
    if (info.ResultCallback) {
      info.ResultCallback(ResultInfo{info.Http->Key(), info.Http->Tag(), RequestState::Fail, std::nullopt});
    }
  }
}

}  // namespace escape
