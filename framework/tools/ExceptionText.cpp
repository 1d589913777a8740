/*
 * Builds log text from an exception's dynamic type, which typeid reads through the reference.
 */
#include "framework/tools/ExceptionText.h"

#include <typeinfo>

#include "framework/tools/TypeName.h"

namespace QUARN::Util::Tools {

std::string ExceptionText(const std::exception& error) {
    return DemangledName(typeid(error)) + ": " + error.what();
}

}  // namespace QUARN::Util::Tools
