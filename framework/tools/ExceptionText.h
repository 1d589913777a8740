#pragma once
#include <exception>
#include <string>

namespace QUARN::Util::Tools {

// An error's full text for the log: its type, then its message ("std::bad_any_cast: bad any_cast").
[[nodiscard]] std::string ExceptionText(const std::exception& error);

// C++ keeps no stack trace in an exception; log lines that have a place for one say so.
inline constexpr const char* NoStackTrace = "(no stack trace)";

}  // namespace QUARN::Util::Tools
