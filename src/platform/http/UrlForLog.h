#pragma once

#include <string>
#include <string_view>

namespace platform {

// The scheme, host, port and path of a URL, for log lines: the query and fragment (which may carry keys and
// player ids) and any user name or password are left out.
std::string UrlForLog(std::string_view url);

}  // namespace platform
