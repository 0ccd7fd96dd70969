#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/SingletonMono.h"
#include "playerdata/OneSecondTicker.h"
#include "playerdata/SingleHttp.h"

namespace escape {

// A signed request is a one-shot keyed request: the signed layer never sends it again.
using OwnSingleHttp = SingleHttp;

// The signed requests in flight, under the keys "1", "2", ... (restarting with a new manager). Each is
// reported once: by its completion, or as Fail without an answer when its custom time-out, counted in ticks
// from Create, runs out first; the late completion of a timed-out request is dropped. Its object survives
// scene changes; when it goes, its requests are aborted and their callbacks dropped.
class RequestsMgr final : public SingletonMono<RequestsMgr> {
 public:
  // The caller adds headers, body and time-out, then sends.
  std::shared_ptr<OwnSingleHttp> Create(platform::HttpMethod type, std::string url,
                                        SingleHttp::Callback callback);
  std::size_t Count() const { return https_.size(); }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  struct HttpInfo {
    std::shared_ptr<OwnSingleHttp> Http;
    SingleHttp::Callback ResultCallback;
    // Ticks since Create.
    int ElapsedTicks = 0;
  };

  void Result(const ResultInfo& result);
  void CheckCustomTimeout();

  std::vector<HttpInfo> https_;
  int counter_id_ = 0;
  OneSecondTicker ticker_;
};

}  // namespace escape
