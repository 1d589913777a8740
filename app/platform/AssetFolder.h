#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace quillory {

// Where the game's assets are, found at run time: the folder given (--assets), else the first of
// <program folder>/assets, <program folder>/../share/quillory and <program folder>/share/quillory that holds
// the game's scene file. Empty, with `error` saying where it looked, when none does.
[[nodiscard]] std::filesystem::path FindAssetFolder(const std::string& given, std::string& error);

// The same with the program folder given, for tests.
[[nodiscard]] std::filesystem::path FindAssetFolder(const std::string& given,
                                                    const std::filesystem::path& programDir,
                                                    std::string& error);

// The folder of the running program, from /proc/self/exe; empty when it cannot be read.
[[nodiscard]] std::filesystem::path ProgramFolder();

}  // namespace quillory
