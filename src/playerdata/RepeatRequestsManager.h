#pragma once

#include <memory>
#include <string>

#include "playerdata/RepeatHttpInfo.h"
#include "playerdata/RequestBase.h"

namespace escape {

// Keyed game-service requests that are sent again after failures with a doubling pause. The caller makes the
// first send; the manager re-sends and hands every result to the entry's callback. Its object survives scene
// changes, so pending requests are kept; when it goes, its requests are aborted and their callbacks dropped.
class RepeatRequestsManager final : public RequestBase<RepeatRequestsManager, RepeatHttpInfo> {
 public:
  // Null (logged) for an empty key or for a known key with another method. A known key with the same method
  // keeps its request and attempt state and takes the new callback, count, base interval and flags.
  std::shared_ptr<SingleHttp> Create(const std::string& key, platform::HttpMethod type, std::string url,
                                     SingleHttp::Callback callback, int repeat_count,
                                     bool is_success_remove_request, bool is_abort_remove_request,
                                     float interval_time);
  void Abort(const std::string& key) override;
  // The route of every result of the manager's requests.
  void OnResult(const ResultInfo& result) override;

  // Null when no entry has the key.
  const RepeatHttpInfo* Find(const std::string& key) const { return FindEntry(key).get(); }

 protected:
  void Check() override;
  void CheckCustomTimeout() override;

 private:
  void CheckRepeatRequest();
};

}  // namespace escape
