// The Quillory executable: reads the command line, opens the saves, builds the game and runs it in a
// window (or headless).
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/game/Game.h"
#include "app/platform/AssetFolder.h"
#include "app/platform/DataFolder.h"
#include "app/platform/HeadlessLoop.h"
#include "app/platform/MemoryTuning.h"
#include "app/platform/Options.h"
#include "app/platform/StopSignal.h"
#include "engine/core/Context.h"
#include "engine/prefs/FilePreferenceStore.h"

#ifdef QUILLORY_HAS_WINDOW
#include "app/platform/window/WindowedLoop.h"
#include "engine/backend/SdlPlatform.h"
#endif

namespace {

// The first source that gives a folder wins: the option, then SDL's own preference path where the
// build has a window, then the XDG rules. An empty path from SDL counts as no answer and falls
// through.
std::filesystem::path DataFolder(const quillory::Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
#ifdef QUILLORY_HAS_WINDOW
    if (std::string sdl = engine::SdlPlatform::PrefPath("Quillory", "Quillory"); !sdl.empty()) return sdl;
#endif
    return quillory::XdgDataFolder();
}

}  // namespace

int main(int argc, char** argv) {
    // Read before anything else, so the launch time handed to RunWindowed also covers option
    // parsing and the asset search.
    const auto launched = std::chrono::steady_clock::now();
    quillory::KeepLargeBuffersMapped();
    const quillory::ParsedOptions parsed = quillory::ParseOptions(argc, argv);
    switch (parsed.action) {
        // Help and errors end here, before a folder is looked up or a save opened; help goes to
        // stdout and errors to stderr, so piped help stays readable.
        case quillory::ParsedOptions::Action::Help:
            std::cout << quillory::Usage();
            return parsed.ExitStatus();
        case quillory::ParsedOptions::Action::Error:
            std::cerr << "quillory: " << parsed.error << "\n\n" << quillory::Usage();
            return parsed.ExitStatus();
        case quillory::ParsedOptions::Action::Run:
            break;
    }
    quillory::Options options = parsed.options;
    std::string assetError;
    // The folder found replaces the one asked for, so the game build after this sees one resolved
    // path; an empty result is the failure signal.
    options.assets = quillory::FindAssetFolder(options.assets, assetError).string();
    if (options.assets.empty()) {
        std::cerr << "quillory: " << assetError << "\n";
        return 1;
    }

    engine::Context context;
    // The store is set before either loop below builds the game, and it reports through the
    // context's own log.
    context.SetPrefs(std::make_unique<engine::FilePreferenceStore>(DataFolder(options), context.log));
    // Tests whether a seed was given, not its value, so a seed of 0 counts too. It has to come
    // before the game is built for the build's own random draws to repeat.
    if (options.seed) context.random.Seed(*options.seed);
    quillory::InstallStopSignal();

    if (options.headless) {
        if (!quillory::BuildGame(context, options)) {
            std::cerr << "quillory: the game could not be built (see the log above)\n";
            return 1;
        }
        return quillory::RunHeadless(context, options, std::cout);
    }
#ifdef QUILLORY_HAS_WINDOW
    // Only a failed start comes back through this return; after a run the process ends inside the
    // call, so the destructors of `context` and the other locals do not run.
    return quillory::RunWindowed(context, options, launched, std::cout);
#else
    (void)launched;
    std::cerr << "quillory: this build has no window (configured with QUILLORY_WINDOW=OFF); run it with "
                 "--headless\n";
    return 1;
#endif
}
