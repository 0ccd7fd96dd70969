#pragma once

#include <string_view>

namespace platform {

// Whether `url` is plain http to this machine (127.0.0.1, any 127.x.y.z, [::1] or localhost), with or without
// a port: the one case where a host may go without TLS (a developer's or a test's local server).
bool IsLoopbackHttpUrl(std::string_view url);

}  // namespace platform
