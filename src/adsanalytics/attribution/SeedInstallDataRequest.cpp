/*
 * Adapts the callback of the game's HTTP wrapper to an optional body, where a null response
 * becomes an empty optional.
 */
#include "adsanalytics/attribution/SeedInstallDataRequest.h"

#include "playerdata/SeedHttpManager.h"

namespace escape {

void SeedInstallDataRequest::Get(const std::string& url,
                                 std::function<void(std::optional<std::string> body)> on_answer) {
  SeedHttpManager::PendingRequest request =
      SeedHttpManager::Get(url, [on_answer = std::move(on_answer)](const platform::HttpRequest&,
                                                                   const platform::HttpResponse* response) {
        // The status is not looked at here, so the receiver must cope with a body that is not the
        // expected JSON.
        on_answer(response != nullptr ? std::optional<std::string>(response->body) : std::nullopt);
      });
  request.Request().headers.Set("accept", "application/json");
  request.Send();
}

}  // namespace escape
