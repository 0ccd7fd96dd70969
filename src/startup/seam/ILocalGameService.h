#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class AppSettings;
class WallClock;
}  // namespace platform

namespace escape {

// A game service that answers on this machine for as long as the object lives (the app's embedded one).
class ILocalGameService {
 public:
  virtual ~ILocalGameService() = default;
  // "http://127.0.0.1:<port>".
  virtual std::string BaseUrl() const = 0;
};

// Starts one that checks requests with the secrets of the settings and whose clock starts at the app's wall
// clock; null (logged) when it cannot.
using LocalGameServiceStarter = std::function<std::unique_ptr<ILocalGameService>(const platform::AppSettings&,
                                                                                 const platform::WallClock&)>;

}  // namespace escape
