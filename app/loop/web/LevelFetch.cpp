/*
 * Fetches level files into the page's file system, so that a level starts only once its files are
 * there. The constructor reads which files each level needs; Wait either starts the level at once
 * or stores its start function and asks for what is missing. The browser's callbacks only do the
 * bookkeeping: a stored start runs from RunArrived, which must be called repeatedly for waiting
 * levels to begin and failed files to be retried. A file counts as arrived when Missing finds it
 * on disk.
 */
#include "app/loop/web/LevelFetch.h"

#include <emscripten.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace quillory {
namespace {

const std::filesystem::path LevelFolder = "/assets/levels";
constexpr double RetrySeconds = 2.0;

}  // namespace

// Without fetched.json the table stays empty, so Missing finds nothing and levels start at once.
// The file maps each level file to pairs of a path, taken from the level folder, and a URL.
LevelFetch::LevelFetch(const GameContent& content_, engine::Log& log_) : content(content_), log(log_) {
    std::ifstream in(LevelFolder / "fetched.json");
    if (!in) return;
    // Written by the page's own build: a bad one is a build fault, reported, and nothing is fetched.
    try {
        const nlohmann::json list = nlohmann::json::parse(in);
        for (const auto& [levelFile, pictures] : list.items())
            for (const auto& picture : pictures)
                byLevelFile[levelFile].emplace_back(LevelFolder / picture.at(0).get<std::string>(),
                                                    picture.at(1).get<std::string>());
    } catch (const std::exception& e) {
        log.Error((LevelFolder / "fetched.json").string() + ": " + e.what() + "; no level file is fetched");
        // Entries read before the fault are dropped too, so no half-filled table is used.
        byLevelFile.clear();
    }
}

LevelFetch::Files LevelFetch::Missing(int level) const {
    Files missing;
    const LevelOrder& order = content.levelOrder;
    const int entry = order.EntryOf(level);
    if (entry < 0) return missing;
    // Order entries count from 1: an entry of 5 reads levelFiles[4]. An entry of 0 wraps round to
    // a huge index, which the bound check below turns away.
    const auto catalogueLevel = static_cast<std::size_t>(order.order[static_cast<std::size_t>(entry)] - 1);
    if (catalogueLevel >= content.levelFiles.size()) return missing;
    const auto listed = byLevelFile.find(content.levelFiles[catalogueLevel]);
    if (listed == byLevelFile.end()) return missing;
    for (const auto& file : listed->second)
        if (!std::filesystem::exists(file.first)) missing.push_back(file);
    return missing;
}

void LevelFetch::Fetch(const Files& files) {
    for (const auto& [file, url] : files) {
        // A file stays in `requested` while under way and after it has come, so it is asked for
        // once; Arrived takes a failed one out to let it be asked for again.
        if (!requested.insert(file).second) continue;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        // The callbacks get `this` as a raw pointer, so the object must stay at its address while
        // requests are in flight.
        const unsigned handle = static_cast<unsigned>(
            emscripten_async_wget2(url.c_str(), file.c_str(), "GET", "", this, OnLoad, OnError, nullptr));
        inFlight[handle] = file;
    }
}

void LevelFetch::Wait(int level, std::function<void()> start) {
    const Files missing = Missing(level);
    if (missing.empty()) {
        // Drops the start of a level still being waited for, so that it cannot run after this one.
        pending = nullptr;
        start();
    } else {
        log.Info("level " + std::to_string(level) + " waits for " + std::to_string(missing.size()) +
                 " files (its own and its pictures)");
        pending = std::move(start);
        pendingLevel = level;
        Fetch(missing);
    }
    // The next level's in the background, so it seldom waits.
    Fetch(Missing(level + 1));
}

void LevelFetch::Arrived(const std::filesystem::path& file, bool ok) {
    if (!ok) {
        requested.erase(file);
        retry.push_back(file);
        // Each failure moves the one shared time on: failures at 10.0 s and 11.5 s are both
        // retried from 13.5 s.
        retryAt = emscripten_get_now() / 1000.0 + RetrySeconds;
    }
}

void LevelFetch::OnLoad(unsigned handle, void* arg, const char*) {
    auto& self = *static_cast<LevelFetch*>(arg);
    const auto it = self.inFlight.find(handle);
    if (it == self.inFlight.end()) return;
    self.Arrived(it->second, true);
    self.inFlight.erase(it);
}

void LevelFetch::OnError(unsigned handle, void* arg, int status) {
    auto& self = *static_cast<LevelFetch*>(arg);
    const auto it = self.inFlight.find(handle);
    if (it == self.inFlight.end()) return;
    self.log.Error("level file " + it->second.string() + " could not be fetched (HTTP status " +
                   std::to_string(status) + "); asking again in " + std::to_string(int(RetrySeconds)) + " s");
    self.Arrived(it->second, false);
    self.inFlight.erase(it);
}

void LevelFetch::RunArrived() {
    if (!retry.empty() && emscripten_get_now() / 1000.0 >= retryAt) {
        std::vector<std::filesystem::path> again = std::move(retry);
        retry.clear();
        Files files;
        // Only paths were kept for the retry, so the URLs are looked up again. A picture listed by
        // two levels is found twice, and Fetch lets just the first through.
        for (const auto& [level, list] : byLevelFile)
            for (const auto& entry : list)
                if (std::find(again.begin(), again.end(), entry.first) != again.end()) files.push_back(entry);
        Fetch(files);
    }
    if (!pending || !Missing(pendingLevel).empty()) return;
    log.Info("level " + std::to_string(pendingLevel) + "'s files are here");
    // Moved out and cleared before the call: start may call Wait and store a new function, which
    // clearing afterwards would wipe.
    std::function<void()> start = std::move(pending);
    pending = nullptr;
    start();
}

}  // namespace quillory
