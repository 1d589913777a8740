/*
 * Gives file-based tests a private directory on disk and helpers to look at what was stored there.
 * The folder lives exactly as long as its object, and the byte helpers work on paths built from it
 * with operator/.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace quillory_test {

// A fresh folder under the system temp folder, removed with everything in it afterwards.
class PrefsTestFolder {
public:
    PrefsTestFolder() {
        // mkdtemp replaces the X characters in place, so the pattern is a mutable string and is
        // copied to path only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-prefs-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    // A copy would delete the same folder a second time, while the other object still uses it.
    PrefsTestFolder(const PrefsTestFolder&) = delete;
    PrefsTestFolder& operator=(const PrefsTestFolder&) = delete;
    ~PrefsTestFolder() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed before the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every captured line, for failure messages.
inline std::string Dump(const engine::LogCapture& capture) {
    std::string text;
    for (const auto& line : capture.Lines())
        text += std::string(engine::LogLevelName(line.level)) + ": " + line.text + "\n";
    return text;
}

}  // namespace quillory_test
