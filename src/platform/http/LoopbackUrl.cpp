/*
 * Decides from the text alone, with no name lookup, whether a URL is plain http to this machine.
 * It cuts out the authority, splits it into host and port, checks the port, then compares the host
 * with the accepted forms. Matching is case-sensitive.
 */
#include "platform/http/LoopbackUrl.h"

#include <algorithm>

namespace platform {
namespace {

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsLoopbackIpv4(std::string_view host) {
  if (!host.starts_with("127.")) {
    return false;
  }
  int parts = 0;
  std::size_t start = 0;
  // The <= lets an empty last part be seen: in "127.0.0.1." start reaches the size, 10, and the
  // empty part is refused.
  while (start <= host.size()) {
    const std::size_t end = std::min(host.find('.', start), host.size());
    const std::string_view part = host.substr(start, end - start);
    if (!IsDigits(part) || part.size() > 3 || std::stoi(std::string(part)) > 255) {
      return false;
    }
    ++parts;
    start = end + 1;
  }
  return parts == 4;
}

}  // namespace

bool IsLoopbackHttpUrl(std::string_view url) {
  constexpr std::string_view kScheme = "http://";
  if (!url.starts_with(kScheme)) {
    return false;
  }
  std::string_view authority = url.substr(kScheme.size());
  authority = authority.substr(0, std::min(authority.find_first_of("/?#"), authority.size()));
  // Text before an '@' is user information: in "localhost@other" the host is "other".
  if (authority.find('@') != std::string_view::npos) {
    return false;
  }
  std::string_view host = authority;
  std::string_view port;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) {
      return false;
    }
    host = authority.substr(0, close + 1);
    port = authority.substr(close + 1);
  } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon);
  }
  // The size counts the colon, so one to five digits pass and a bare ":" does not.
  if (!port.empty() && (!port.starts_with(':') || !IsDigits(port.substr(1)) || port.size() > 6)) {
    return false;
  }
  return host == "localhost" || host == "[::1]" || IsLoopbackIpv4(host);
}

}  // namespace platform
