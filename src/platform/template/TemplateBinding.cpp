/*
 * Finds objects by relative path for field binders and turns mangled type names into readable ones
 * for messages.
 */
#include "platform/template/TemplateBinding.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

GameObject* TemplateBinding::FindObject(GameObject& from, std::string_view path) {
  if (path.empty() || path == ".") {
    return &from;
  }
  return from.FindChild(path);
}

std::string TemplateBinding::ReadableTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it must be released with free; on failure
  // the raw name is used.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace platform
