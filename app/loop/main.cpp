// The Quillory executable: reads the command line, opens the saves, builds the game and runs it in a
// window (or headless).
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "app/game/Game.h"
#include "app/harness/Harness.h"
#include "app/harness/ScriptFeed.h"
#include "app/harness/report/StateReport.h"
#include "app/loop/HeadlessLoop.h"
#include "app/platform/AssetFolder.h"
#include "app/platform/DataFolder.h"
#include "app/platform/LogFile.h"
#include "app/platform/MemoryTuning.h"
#include "app/platform/Options.h"
#include "app/platform/StopSignal.h"
#include "engine/analytics/JsonLinesAnalytics.h"
#include "engine/core/Context.h"
#include "engine/prefs/FilePreferenceStore.h"

#ifdef QUILLORY_HAS_WINDOW
#include "app/loop/window/WindowedLoop.h"
#include "engine/backend/SdlPlatform.h"
#endif

namespace {

std::filesystem::path DataFolder(const quillory::Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
#ifdef QUILLORY_HAS_WINDOW
    if (std::string sdl = engine::SdlPlatform::PrefPath("Quillory", "Quillory"); !sdl.empty()) return sdl;
#endif
    return quillory::XdgDataFolder();
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    quillory::KeepLargeBuffersMapped();
    const quillory::ParsedOptions parsed = quillory::ParseOptions(argc, argv);
    switch (parsed.action) {
        case quillory::ParsedOptions::Action::Help:
            std::cout << quillory::Usage();
            return parsed.ExitStatus();
        case quillory::ParsedOptions::Action::Version:
            std::cout << "quillory " << quillory::GameVersion() << "\n";
            return parsed.ExitStatus();
        case quillory::ParsedOptions::Action::Error:
            std::cerr << "quillory: " << parsed.error << "; see --help\n";
            return parsed.ExitStatus();
        case quillory::ParsedOptions::Action::Run:
            break;
    }
    // From here on the data folder is known: the game places its screenshots beside it.
    quillory::Options options = parsed.options;
    std::string assetError;
    options.assets = quillory::FindAssetFolder(options.assets, assetError).string();
    if (options.assets.empty()) {
        std::cerr << "quillory: " << assetError << "\n";
        return 1;
    }
    std::optional<quillory::InputScript> script;
    if (!options.inputScript.empty()) {
        std::string error;
        script = quillory::LoadInputScript(options.inputScript, error);
        if (!script) {
            std::cerr << "quillory: --input-script " << error << "\n";
            return 2;
        }
    }
    const std::filesystem::path data = DataFolder(options);
    options.dataDir = data.string();
    // Said before the run, not after it: the capture is written only into a folder that is there.
    if (const std::filesystem::path shot = options.screenshot; shot.has_parent_path()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(shot.parent_path(), ec)) {
            std::cerr << "quillory: --screenshot " << shot.string() << ": no such folder "
                      << shot.parent_path().string() << "\n";
            return 2;
        }
    }

    // First, so that a stop request ends the start too, whatever it is waiting on.
    quillory::InstallStopSignal();
    engine::Context context;
    // Offers, buyers and the bag differ from run to run; the log file names the seed that replays a run.
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    const std::string header = std::string("quillory ") + quillory::GameVersion() + ", data folder " +
                               data.string() + ", random seed " + std::to_string(seed);
    if (std::string error; !quillory::AttachLogFile(context.log, data, header, error))
        context.log.Warn(error);
    context.SetPrefs(std::make_unique<engine::FilePreferenceStore>(data, context.log));
    engine::Analytics::Get().SetClient(
        std::make_shared<engine::JsonLinesAnalytics>(data / "analytics.jsonl", context.log));
    context.random.Seed(seed);
    const quillory::InputFeed feed =
        script ? quillory::PlayInputScript(context, std::move(*script)) : nullptr;

    // The report is written however the run ends, with whatever sections the game got to add; one that
    // cannot be written fails the run.
    const auto report = [&](int status) {
        if (!options.report.empty() && !quillory::StateReport::Of(context).Write(options.report, context.log))
            return 1;
        return status;
    };
    if (options.headless) {
        if (!quillory::BuildGame(context, options, quillory::HarnessHooks(options))) {
            std::cerr << "quillory: the game could not be built (see the log above)\n";
            return report(1);
        }
        return report(quillory::RunHeadless(context, options, std::cout, feed));
    }
#ifdef QUILLORY_HAS_WINDOW
    return report(quillory::RunWindowed(
        context, options, launched, std::cout, [&] { return report(0); }, feed));
#else
    (void)launched;
    std::cerr << "quillory: this build has no window (configured with QUILLORY_WINDOW=OFF); run it with "
                 "--headless\n";
    return 1;
#endif
}
