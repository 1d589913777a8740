#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/loader/GameContent.h"
#include "engine/core/Log.h"

namespace quillory {

// The levels past the first few are not in the page's data file, neither their files nor their pictures
// (a level's file is read only when the level starts): the page fetches each level's when the level comes
// up (the service worker keeps them for the next visit and offline), and the next level's in the
// background. /assets/levels/fetched.json, written when the page is packed, names for each level file the
// files it lacks (itself and its pictures) and the address of each.
class LevelFetch {
public:
    // Reads the list; without one every picture is packed and nothing is ever fetched.
    LevelFetch(const GameContent& content, engine::Log& log);

    // The level manager's files wait: a level whose files are all here starts at once; otherwise they are
    // fetched and the level starts in the first frame after the last has come (a failed fetch is tried
    // again, so an unreachable file keeps the level waiting rather than losing it).
    void Wait(int level, std::function<void()> start);
    // Once a frame, before its steps: starts the level whose files have all come.
    void RunArrived();

private:
    using Files = std::vector<std::pair<std::filesystem::path, std::string>>;  // where, and from where

    [[nodiscard]] Files Missing(int level) const;
    void Fetch(const Files& files);
    void Arrived(const std::filesystem::path& file, bool ok);
    static void OnLoad(unsigned handle, void* arg, const char* file);
    static void OnError(unsigned handle, void* arg, int status);

    const GameContent& content;
    engine::Log& log;
    std::map<std::string, Files> byLevelFile;            // level file name -> its fetched files
    std::map<unsigned, std::filesystem::path> inFlight;  // by request handle
    std::set<std::filesystem::path> requested;           // fetched or on their way
    std::vector<std::filesystem::path> retry;            // failed, to ask again
    std::function<void()> pending;                       // the level waiting for its files
    int pendingLevel = 0;
    double retryAt = 0;
};

}  // namespace quillory
