/*
 * Turns type information into readable names. SimpleClassName shortens what DemangledName returns,
 * which is the raw name when demangling fails.
 */
#include "framework/tools/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace QUARN::Util::Tools {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

std::string SimpleClassName(const std::type_info& type) {
    std::string name = DemangledName(type);
    // Template arguments may hold "::" of their own, so they go first.
    if (const auto bracket = name.find('<'); bracket != std::string::npos) name.erase(bracket);
    // "A::B<C::D>" is "A::B" by now and becomes "B"; with the arguments still there, the last "::"
    // would leave "D>".
    if (const auto scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

}  // namespace QUARN::Util::Tools
