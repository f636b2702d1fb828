/*
 * Gets readable type names from the C++ ABI demangler; the short name is cut from the full one, so
 * both rest on the raw type.name() when demangling fails.
 */
#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace KIT {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so free must release it.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
  std::string full = FullTypeName(type);
  // Template arguments may carry namespaces of their own: look before them.
  const size_t end = full.find('<');
  // "A::B<C::D>" gives "B<C::D>": the backward search starts at the '<'.
  const size_t colons = full.rfind("::", end == std::string::npos ? std::string::npos : end);
  return colons == std::string::npos ? full : full.substr(colons + 2);
}

}  // namespace KIT
