/*
 * Finds the folder with the game's assets by testing candidates for a scene file. A folder given
 * by the user is the only one tried; otherwise the places around the program are tried in order.
 */
#include "app/platform/AssetFolder.h"

#include <system_error>

namespace quillory {

namespace {

// An asset folder holds the assembled scene.
bool HoldsAssets(const std::filesystem::path& dir) {
    // The `error_code` form returns false on a file system error instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "scene.json", ec);
}

}  // namespace

std::filesystem::path ProgramFolder() {
#ifdef __EMSCRIPTEN__
    return "/";  // the page packs the assets at /assets
#else
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read the path is empty, and the candidates become relative to the
    // working folder.
    return ec ? std::filesystem::path() : exe.parent_path();
#endif
}

std::filesystem::path FindAssetFolder(const std::string& given, const std::filesystem::path& programDir,
                                      std::string& error) {
    if (!given.empty()) {
        if (HoldsAssets(given)) return given;
        error = "--assets " + given + ": no scene.json there";
        return {};
    }
    std::string looked;
    for (const std::filesystem::path& candidate :
         {programDir / "assets", programDir / ".." / "share" / "quillory",
          programDir / "share" / "quillory"}) {
        // Normalising is purely textual: /opt/bin/../share/quillory becomes /opt/share/quillory.
        if (HoldsAssets(candidate)) return candidate.lexically_normal();
        looked += (looked.empty() ? "" : ", ") + candidate.lexically_normal().string();
    }
    error = "no game assets found (looked in " + looked + "); give the folder with --assets DIR";
    return {};
}

std::filesystem::path FindAssetFolder(const std::string& given, std::string& error) {
    return FindAssetFolder(given, ProgramFolder(), error);
}

}  // namespace quillory
