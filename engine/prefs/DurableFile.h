#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Small-file I/O for data that must survive a crash or power loss.
// Functions return a problem description, empty on success.

struct FileRead {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Missing;
    std::string bytes;
    std::string problem;
};

// Refuses files over maxBytes without reading them, and anything that is not a regular file (a folder, a
// FIFO, a symbolic link) without waiting on it.
[[nodiscard]] FileRead ReadSmallFile(const std::filesystem::path& path, std::size_t maxBytes);

// Where ReplaceFileDurably stages the new content: target + ".tmp", in the same folder.
[[nodiscard]] std::filesystem::path StagingPathFor(const std::filesystem::path& target);

// Writes the staging file, syncs it, renames it over target and syncs the folder.
// A reader sees the old or the new content at any moment; on failure target is untouched.
[[nodiscard]] std::string ReplaceFileDurably(const std::filesystem::path& target, std::string_view bytes);

// Moves path to a new name in its folder and syncs the folder.
[[nodiscard]] std::string RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes renames and new entries in the folder durable.
[[nodiscard]] std::string SyncFolder(const std::filesystem::path& folder);

}  // namespace engine
