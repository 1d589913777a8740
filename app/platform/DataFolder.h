#pragma once
#include <filesystem>

namespace quillory {

// The user's data folder as SDL lays it out on Linux: $XDG_DATA_HOME/Quillory/Quillory, else
// ~/.local/share/Quillory/Quillory, else Quillory in the working folder. Used when SDL cannot tell.
[[nodiscard]] std::filesystem::path XdgDataFolder();

}  // namespace quillory
