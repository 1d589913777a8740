#pragma once
#include <string>
#include <typeinfo>

namespace QUARN::Util::Tools {

// The readable name of a type, with namespaces ("Quillory::Manager::GameManager").
[[nodiscard]] std::string DemangledName(const std::type_info& type);

// The class name alone, without namespaces or template arguments ("GameManager").
[[nodiscard]] std::string SimpleClassName(const std::type_info& type);

}  // namespace QUARN::Util::Tools
