/*
 * Accepts a path by its fixed root and then checks the folder and the name separately, with upper
 * case allowed only in the name.
 */
#include "playerdata/ConfigPathCheck.h"

#include <algorithm>
#include <cctype>

namespace escape {
namespace {

bool IsPart(std::string_view part, bool lower_case_only) {
  // The search for ".." also refuses it inside a longer part, such as "a..b".
  if (part.empty() || part == "." || part == ".." || part.find("..") != std::string_view::npos) {
    return false;
  }
  // Taking unsigned char matters: the cctype functions are undefined for negative values.
  return std::all_of(part.begin(), part.end(), [lower_case_only](unsigned char c) {
    if (std::isupper(c) != 0) {
      return !lower_case_only;
    }
    return std::islower(c) != 0 || std::isdigit(c) != 0 || c == '_' || c == '-' || c == '.';
  });
}

}  // namespace

bool ConfigPathCheck::IsConfigFilePath(std::string_view path) {
  constexpr std::string_view kRoot = "gameconfig/";
  if (!path.starts_with(kRoot)) {
    return false;
  }
  const std::string_view rest = path.substr(kRoot.size());
  const auto slash = rest.find('/');
  if (slash == std::string_view::npos) {
    return false;
  }
  // Splits at the first slash, so in "gameconfig/a/b/c" the name is "b/c" and its slash is
  // refused.
  return IsPart(rest.substr(0, slash), true) && IsPart(rest.substr(slash + 1), false);
}

}  // namespace escape
