#pragma once

#include <string>
#include <typeinfo>

namespace escape {

// A type's name without its namespaces ("TimerManager" for escape::TimerManager).
std::string SimpleTypeName(const std::type_info& type);

}  // namespace escape
