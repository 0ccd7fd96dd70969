#pragma once

#include <functional>
#include <optional>
#include <string>

namespace escape {

// The GET of the attribution install data; the answer is the body of a successful response, or nothing.
// The address carries the dev key: an implementation never logs it with its query.
class IInstallDataRequest {
 public:
  virtual ~IInstallDataRequest() = default;
  virtual void Get(const std::string& url,
                   std::function<void(std::optional<std::string> body)> on_answer) = 0;
};

}  // namespace escape
