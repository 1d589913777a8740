#pragma once
#include <string>
#include <string_view>

namespace quillory {

// The manual page in roff: `page` is its authored text, in which "@OPTIONS@" and "@EXIT_STATUS@" each
// stand alone on a line and are replaced by the option table and the exit statuses, and "@VERSION@" by the
// game's version. Empty, with `error` set, when a placeholder is missing.
[[nodiscard]] std::string ManPage(std::string_view page, std::string& error);

// Text made safe for roff: backslashes and hyphens escaped, no line starting with a control character.
[[nodiscard]] std::string RoffText(std::string_view text);

}  // namespace quillory
