#include "engine/prefs/FilePreferenceStore.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <system_error>
#include <vector>

#include "engine/prefs/DurableFile.h"
#include "engine/prefs/PreferenceFormat.h"

namespace engine {
namespace {

// The article is part of the result because NoteMisread puts it straight into a sentence.
const char* TypeOf(const PreferenceValue& value) {
    if (std::holds_alternative<int>(value)) return "an int";
    if (std::holds_alternative<float>(value)) return "a float";
    return "a string";
}

std::set<std::string, std::less<>> KeysOf(const PreferenceValues& values) {
    std::set<std::string, std::less<>> keys;
    for (const auto& [key, value] : values) keys.insert(key);
    return keys;
}

// The N of `name` when it is stem + ".corrupt-N" (N below 2^50, so N + 1 never overflows); 0 for any
// other name.
long long AsideNumber(const std::string& name, const std::string& stem) {
    const std::string prefix = stem + ".corrupt-";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    long long n = 0;
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data() + prefix.size(), end, n);
    return error == std::errc() && at == end && n > 0 && n < (1LL << 50) ? n : 0;
}

}  // namespace

// Examine fills this by position, so the order of the fields matters. Only Good carries values and
// bytes, and only Bad carries a problem.
struct FilePreferenceStore::StoreFile {
    enum class State { Missing, Good, Bad };
    State state = State::Missing;
    PreferenceValues values;
    std::string bytes;
    std::string problem;
};

// Both paths are built from the member folder, as folderPath has been moved from by then; this
// needs folder to stay declared before them.
FilePreferenceStore::FilePreferenceStore(std::filesystem::path folderPath, Log& log)
    : folder(std::move(folderPath)),
      storePath(folder / "prefs.json"),
      backupPath(folder / "prefs.json.bak"),
      log(log) {
    Load();
}

void FilePreferenceStore::Load() {
    if (std::string problem = EnsureFolder(); !problem.empty()) {
        log.Warn("Preferences: cannot use folder " + folder.string() + " (" + problem +
                 "); changes will be kept in memory only");
        failureReported = true;  // the first failing write would only repeat this
        return;
    }
    ClearStaging();

    StoreFile store = Examine(storePath);
    if (store.state == StoreFile::State::Good) {
        foundKeys = KeysOf(store.values);
        values = MemoryPreferenceStore(std::move(store.values));
        storeBytes = store.bytes;
        foundBytes = std::move(store.bytes);
        foundFrom = storePath;
        // Beside a good store the backup is only a source for values the store holds as another type;
        // a bad one is left for the next save to replace.
        if (StoreFile backup = Examine(backupPath); backup.state == StoreFile::State::Good)
            backupValues = std::move(backup.values);
        return;
    }
    // The store is absent or unusable: the backup holds the values saved before the last change.
    std::string storeReport;
    if (store.state == StoreFile::State::Bad)
        storeReport = storePath.string() + " is unusable (" + store.problem + "); " + KeepAside(storePath);
    StoreFile backup = Examine(backupPath);
    std::string backupReport;
    if (backup.state == StoreFile::State::Bad)
        backupReport = "backup " + backupPath.string() + " is unusable too (" + backup.problem + "); " +
                       KeepAside(backupPath);

    const bool restore = backup.state == StoreFile::State::Good;
    const std::string outcome =
        restore ? "restored " + std::to_string(backup.values.size()) + " values from " + backupPath.string()
                : std::string("starting with empty preferences");
    if (!storeReport.empty())
        log.Warn("Preferences: " + storeReport + "; " + outcome);
    else if (restore)
        log.Warn("Preferences: " + storePath.string() + " is missing; " + outcome);
    if (!backupReport.empty()) log.Warn("Preferences: " + backupReport);
    if (restore) {
        foundKeys = KeysOf(backup.values);
        values = MemoryPreferenceStore(std::move(backup.values));
        foundBytes = std::move(backup.bytes);
        foundFrom = backupPath;
    }
}

void FilePreferenceStore::ClearStaging() {
    // Only a crash mid-write leaves staging files, and what they were to replace is intact. Anything
    // else there (a folder, say) would block every save, so it is moved out of the way.
    for (const auto& staging : {StagingPathFor(storePath), StagingPathFor(backupPath)}) {
        // symlink_status looks at the link itself, so a dangling link is still found and removed,
        // and a link's target is never touched.
        std::error_code error;
        const auto type = std::filesystem::symlink_status(staging, error).type();
        if (type == std::filesystem::file_type::not_found) continue;  // the usual case: nothing to do
        if (type == std::filesystem::file_type::regular || type == std::filesystem::file_type::symlink) {
            std::filesystem::remove(staging, error);
            if (error)
                log.Warn("Preferences: cannot remove leftover " + staging.string() + " (" + error.message() +
                         ")");
            continue;
        }
        log.Warn("Preferences: leftover " + staging.string() + " is not a file; " + KeepAside(staging));
    }
}

// Folds read errors and decoding errors into Bad, so Load treats them alike; a missing file stays
// apart because there is nothing to keep aside.
FilePreferenceStore::StoreFile FilePreferenceStore::Examine(const std::filesystem::path& path) const {
    FileRead read = ReadSmallFile(path, MaxFileBytes);
    if (read.status == FileRead::Status::Missing) return {};
    if (read.status == FileRead::Status::Failed) return {StoreFile::State::Bad, {}, {}, read.problem};
    DecodedPreferences decoded = DecodePreferences(read.bytes);
    if (!decoded.Ok()) return {StoreFile::State::Bad, {}, {}, decoded.problem};
    return {StoreFile::State::Good, std::move(decoded.values), std::move(read.bytes), {}};
}

std::optional<std::filesystem::path> FilePreferenceStore::FreeAsideName(const std::filesystem::path& path,
                                                                        std::string& problem) const {
    const std::string stem = path.filename().string();
    std::vector<long long> taken;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (long long n = AsideNumber(it->path().filename().string(), stem)) taken.push_back(n);
    if (error) {
        problem = "cannot list " + folder.string() + ": " + error.message();
        return std::nullopt;
    }
    std::sort(taken.begin(), taken.end());
    // Numbers only grow, so the lowest are the oldest copies.
    const std::size_t surplus =
        taken.size() >= MaxKeptAside ? taken.size() - MaxKeptAside + 1 : std::size_t{0};
    for (std::size_t i = 0; i < surplus; ++i) {
        std::filesystem::path old = path;
        old += ".corrupt-" + std::to_string(taken[i]);
        std::filesystem::remove_all(old, error);
        if (error) {
            problem = "cannot remove the old " + old.string() + ": " + error.message();
            return std::nullopt;
        }
        log.Info("Preferences: " + path.string() + " has " + std::to_string(MaxKeptAside) +
                 " kept-aside copies, the most kept; removed the oldest, " + old.string());
    }
    std::filesystem::path aside = path;
    aside += ".corrupt-" + std::to_string(taken.empty() ? 1 : taken.back() + 1);
    return aside;
}

std::string FilePreferenceStore::KeepAside(const std::filesystem::path& path) {
    std::string problem;
    if (const std::optional<std::filesystem::path> aside = FreeAsideName(path, problem)) {
        std::error_code error;
        std::filesystem::rename(path, *aside, error);
        if (!error) {
            std::string synced = SyncFolder(folder);
            return "kept it as " + aside->string() + (synced.empty() ? "" : " (" + synced + ")");
        }
        problem = error.message();
    }
    // Saving would replace the file we were asked to keep.
    writesBlocked = "the unusable " + path.string() + " could not be moved aside";
    return "could not keep it aside (" + problem + "), so nothing will be saved over it";
}

// Called before each write as well as at load, so a folder deleted while running is made again.
// create_directories returns false for an existing folder, which skips the sync.
std::string FilePreferenceStore::EnsureFolder() const {
    std::error_code error;
    bool created = std::filesystem::create_directories(folder, error);
    if (error) return "cannot create " + folder.string() + ": " + error.message();
    // A new folder must be recorded in its parent too, or a power loss could take the store with it.
    return created ? SyncFolder(folder / "..") : std::string();
}

std::string FilePreferenceStore::KeepFoundStore() {
    if (!foundBytes) return {};
    std::string problem;
    const std::optional<std::filesystem::path> aside = FreeAsideName(foundFrom, problem);
    if (!aside) return "cannot keep " + foundFrom.string() + " as found: " + problem;
    if (problem = ReplaceFileDurably(*aside, *foundBytes); !problem.empty()) return problem;
    log.Info("Preferences: kept " + foundFrom.string() + " as it was found as " + aside->string());
    foundBytes.reset();
    return {};
}

void FilePreferenceStore::NoteMisread(const std::string& key, const char* askedType, bool fromBackup) const {
    const PreferenceValue& value = values.Values().find(key)->second;
    log.Warn("Preferences: \"" + key + "\" holds " + TypeOf(value) + ", read as " + askedType + " (in " +
             foundFrom.string() + "); " +
             (fromBackup ? "the value in " + backupPath.string() + " is used"
                         : std::string("the default is used")) +
             ", and the file as found is kept aside at the next save");
    keepFoundStore = true;
}

template <typename T>
std::optional<T> FilePreferenceStore::Read(const std::string& key, const char* askedType) const {
    const auto found = values.Values().find(key);
    if (found == values.Values().end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    // Only a value as loaded is a misread; one the game itself set as another type is its own business.
    if (!foundKeys.contains(key) || !misreadKeys.insert(key).second) return std::nullopt;
    std::optional<T> fallback;
    if (const auto backup = backupValues.find(key); backup != backupValues.end())
        if (const T* value = std::get_if<T>(&backup->second)) fallback = *value;
    NoteMisread(key, askedType, fallback.has_value());
    if (fallback) values.Set(key, *fallback);
    return fallback;
}

std::optional<int> FilePreferenceStore::GetInt(const std::string& key) const {
    return Read<int>(key, "an int");
}
std::optional<float> FilePreferenceStore::GetFloat(const std::string& key) const {
    return Read<float>(key, "a float");
}
std::optional<std::string> FilePreferenceStore::GetString(const std::string& key) const {
    return Read<std::string>(key, "a string");
}

void FilePreferenceStore::SetValues(const PreferenceValues& given) {
    bool changed = false;
    bool reported = false;
    for (const auto& [key, value] : given) {
        Forget(key);
        const std::string* text = std::get_if<std::string>(&value);
        if (!reported && (!IsUtf8(key) || (text && !IsUtf8(*text)))) {
            log.Warn("Preferences: key or text is not UTF-8; its invalid bytes are saved as U+FFFD");
            reported = true;
        }
        changed = values.Set(key, value) || changed;
    }
    SaveIf(changed);
}

void FilePreferenceStore::SetInt(const std::string& key, int value) {
    SetValues({{key, value}});
}
void FilePreferenceStore::SetFloat(const std::string& key, float value) {
    SetValues({{key, value}});
}
void FilePreferenceStore::SetString(const std::string& key, const std::string& value) {
    SetValues({{key, value}});
}

void FilePreferenceStore::DeleteKey(const std::string& key) {
    Forget(key);
    // Asked before the delete, so removing an absent key does not cause a save.
    const bool had = values.HasKey(key);
    values.DeleteKey(key);
    SaveIf(had);
}

// Clears foundKeys but not keepFoundStore, so a misread already noted still gets its copy before
// the emptied store is written.
void FilePreferenceStore::DeleteAll() {
    const bool had = !values.Values().empty();
    foundKeys.clear();
    values.DeleteAll();
    SaveIf(had);
}

void FilePreferenceStore::SaveIf(bool changed) {
    // After a failure every call retries, so the disk catches up as soon as it can.
    if (changed || lastWriteFailed) Save();
    AfterChange();
}

void FilePreferenceStore::Save() {
    std::string problem = Write();
    lastWriteFailed = !problem.empty();
    if (!lastWriteFailed) {
        if (failureReported) log.Info("Preferences: saving to " + storePath.string() + " works again");
        failureReported = false;
    } else if (!failureReported) {
        log.Warn("Preferences: cannot save " + storePath.string() + " (" + problem +
                 "); keeping changes in memory and retrying on the next change");
        failureReported = true;
    }
}

std::string FilePreferenceStore::Write() {
    // Nothing clears writesBlocked, so one failed move stops saving for the life of the object.
    if (!writesBlocked.empty()) return writesBlocked;
    std::string bytes = EncodePreferences(values.Values());
    // Never write a file the next start would refuse to load.
    if (bytes.size() > MaxFileBytes)
        return "the preferences take " + std::to_string(bytes.size()) + " bytes, over the limit of " +
               std::to_string(MaxFileBytes);
    if (std::string problem = EnsureFolder(); !problem.empty()) return problem;
    // A store the game misread is kept whole under another name, and the backup is left as it was: it
    // may hold the progress the misread value lost.
    if (keepFoundStore) {
        // Worked out before KeepFoundStore, which empties foundBytes.
        const bool fromStore = foundBytes && foundFrom == storePath;
        if (std::string problem = KeepFoundStore(); !problem.empty()) return problem;
        keepFoundStore = false;
        // The old value is kept in the OR: if a later step fails, the retry finds foundBytes empty
        // and fromStore false, yet must still spare the backup.
        keepBackup = keepBackup || fromStore;
    }
    // The backup first takes the store's current good content, so while the store is being replaced
    // a complete copy of the old values is on disk under another name.
    if (storeBytes && !keepBackup)
        if (std::string problem = ReplaceFileDurably(backupPath, *storeBytes); !problem.empty())
            return problem;
    if (std::string problem = ReplaceFileDurably(storePath, bytes); !problem.empty()) return problem;
    // Updated only once the replacement succeeded, so the next backup gets what the store really
    // holds: after saves A, B and C the backup has B.
    storeBytes = std::move(bytes);
    keepBackup = false;
    return {};
}

}  // namespace engine
