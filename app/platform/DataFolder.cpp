/*
 * Works out the data path from the environment, without creating it.
 */
#include "app/platform/DataFolder.h"

#include <cstdlib>

namespace quillory {

std::filesystem::path XdgDataFolder() {
    const std::filesystem::path tail = std::filesystem::path("Quillory") / "Quillory";
    // A relative XDG_DATA_HOME is ignored and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / tail;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / tail;
    return std::filesystem::path("Quillory");
}

}  // namespace quillory
