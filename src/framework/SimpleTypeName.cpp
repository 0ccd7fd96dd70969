/*
 * Demangles a type's name and keeps what follows the last "::" at template depth zero, so
 * escape::Box<escape::Item> becomes Box<escape::Item>.
 */
#include "framework/SimpleTypeName.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace escape {

std::string SimpleTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence free as the deleter; when it fails, the
  // raw name is used instead.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  const std::string full = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
  // The last "::" outside template arguments starts the simple name.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '<') {
      ++depth;
    } else if (full[i] == '>') {
      --depth;
    } else if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
      start = i + 2;
    }
  }
  return full.substr(start);
}

}  // namespace escape
