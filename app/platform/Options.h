#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

// What the command line asks of the executable.
struct Options {
    std::string dataDir;                // saves go here; empty: the user's data folder
    std::optional<std::uint64_t> seed;  // the random source's seed; empty: the engine's own
    bool headless = false;              // no window: the fixed-step loop
    bool unpaced = false;               // in a window too: one fixed step a frame, no waiting (tests)
    int frames = 0;                     // quit after this many frames; 0: run until closed
    std::string screenshot;             // write the last frame here as PNG
    std::string report;                 // write the state report here on exit (JSON)
    bool fullscreen = false;
    int level = 0;                      // start at this level; 0: the saved one
    bool autoplay = false;              // the game plays itself
    int autoplayMistakes = 0;           // ... placing this many pens on a wrong path
    int autoplayLevels = 0;             // ... then quitting once this many levels are complete; 0: go on
    bool autoplayQuitOnResult = false;  // ... or on the last one's result, its finish panel on screen
    bool autoplayShop = false;          // ... buying the cheapest affordable item at each level's start
    bool autoplayRetry = false;         // ... pressing RETRY on a failed drawing (once a level), not SKIP
    int width = 0;                      // window size; 0: the last size, else 540 x 960
    int height = 0;
    std::array<int, 4> safeArea{};  // window units the interface keeps clear: top, right, bottom, left
    std::string drawMode;           // "together" or "onebyone"; empty: the game's own setting
    std::string font;               // UI font file; empty: the system's DejaVu Sans Bold
    std::string assets;             // the asset folder; empty: found next to the program (see AssetFolder.h)
    std::string sound;              // "on" or "off": stored as the player's sound switch; empty: as saved
    // Play the timed pointer and key input in this file (see app/harness/InputScript.h); empty: none.
    std::string inputScript;
};

// One row of the option table: a command-line option, its usage line and how it is stored.
struct OptionRow {
    std::string_view name;
    std::string_view value;  // the value's name in the usage; empty for a flag
    std::string_view help;
    // Stores the value; false when it is not acceptable (the usage's value name says what is). Null for
    // --help and --version, which stop the parse.
    std::function<bool(Options&, std::string_view)> apply;
};

// Every option, in the order the usage and the manual list them.
[[nodiscard]] const std::vector<OptionRow>& OptionTable();
// The one-letter spelling of an option ("-h" for "--help"), "" for none.
[[nodiscard]] std::string_view ShortName(std::string_view name);

// The process's exit statuses and what each means.
struct ExitCode {
    int status;
    std::string_view meaning;
};
[[nodiscard]] const std::vector<ExitCode>& ExitCodes();

// "0.1.0"
[[nodiscard]] const char* GameVersion();

// The parse's outcome: run with the options, print the usage or the version and stop (--help, --version),
// or stop with an error.
struct ParsedOptions {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    Options options;
    std::string error;  // for Action::Error: one line saying what was wrong

    // The process exit status for Help and Version (0) and Error (2).
    [[nodiscard]] int ExitStatus() const { return action == Action::Error ? 2 : 0; }
};

// Options come as "--name value" or "--name=value"; flags take no value. Numbers are whole and in range.
// "--" ends the options; the game takes no other arguments, so anything after it is an error too.
[[nodiscard]] ParsedOptions ParseOptions(const std::vector<std::string_view>& args);
[[nodiscard]] ParsedOptions ParseOptions(int argc, const char* const* argv);  // argv[0] is the program

[[nodiscard]] std::string Usage(std::string_view program = "quillory");

}  // namespace quillory
