#pragma once
#include <string>

namespace engine {

// The font file fontconfig picks for `pattern` (such as "DejaVu Sans:bold"): the named family when it is
// installed, else the closest the system has. "" when fontconfig finds none or is not there (the web).
[[nodiscard]] std::string SystemFontFile(const char* pattern);

}  // namespace engine
