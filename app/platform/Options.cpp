/*
 * Turns the command line into a ParsedOptions and prints the same options as help text. One table
 * drives both: ParseOptions finds the row for an argument and calls its apply function to store
 * the value, while Usage walks the rows in order. Parsing runs left to right and stops at the
 * first error, or at --help or --version. An option given twice keeps its later value. The tables
 * are function-local statics, built on first use and handed out by reference.
 */
#include "app/platform/Options.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <utility>

namespace quillory {

namespace {

// Reads all of `text` as one number between `min` and `max`, both included. std::from_chars skips
// no spaces and takes no plus sign, and for an unsigned T no minus sign either. Overflow comes
// back in `ec`, so "99999999999" is refused for an int and does not wrap.
template <class T>
std::optional<T> Whole(std::string_view text, T min, T max) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses a number with text behind it: "12px" parses as 12 but stops two
    // characters early. Empty text already fails through `ec`.
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// Captures the member pointer and the bound by value, so the function stays valid inside the
// static table. A refused number leaves the field as it was.
std::function<bool(Options&, std::string_view)> IntInto(int Options::*field, int min) {
    return [field, min](Options& o, std::string_view text) {
        const auto v = Whole<int>(text, min, std::numeric_limits<int>::max());
        if (v) o.*field = *v;
        return v.has_value();
    };
}

// The text is stored before it is judged, so "--report=" empties the field and then fails.
// ParseOptions answers that with a fresh result from Fail, so the emptied field never reaches the
// caller.
std::function<bool(Options&, std::string_view)> TextInto(std::string Options::*field) {
    return [field](Options& o, std::string_view text) {
        o.*field = std::string(text);
        return !text.empty();
    };
}

// The assignment doubles as the answer: it yields true, so a flag is never refused.
std::function<bool(Options&, std::string_view)> Flag(bool Options::*field) {
    return [field](Options& o, std::string_view) { return o.*field = true; };
}

// Starts from a new ParsedOptions, so whatever was stored before the error is dropped and the
// caller gets default options with the message.
ParsedOptions Fail(std::string message) {
    ParsedOptions out;
    out.action = ParsedOptions::Action::Error;
    out.error = std::move(message);
    return out;
}

// Read both ways: ParseOptions goes from short to long, ShortName from long to short. A short name
// must be the whole argument, so "-hV" is not split into two.
constexpr std::pair<std::string_view, std::string_view> ShortNames[] = {{"-h", "--help"},
                                                                        {"-V", "--version"}};

}  // namespace

// The rows stay put once built, which lets ParseOptions hold a pointer to one. An empty value name
// marks a flag, and ParseOptions then ignores what apply returns.
const std::vector<OptionRow>& OptionTable() {
    static const std::vector<OptionRow> table = {
        {"--help", "", "print this help and exit", nullptr},
        {"--version", "", "print the game's version and exit", nullptr},
        {"--data-dir", "DIR", "keep saves in DIR (default: the user's data folder)",
         TextInto(&Options::dataDir)},
        {"--seed", "N", "seed the random source with N (0 or more)",
         [](Options& o, std::string_view t) {
             // 0 is a seed like any other; "no seed given" is the empty optional, not a number.
             const auto v = Whole<std::uint64_t>(t, 0, std::numeric_limits<std::uint64_t>::max());
             if (v) o.seed = *v;
             return v.has_value();
         }},
        {"--headless", "", "run without a window: fixed 1/60 s steps as fast as they go",
         Flag(&Options::headless)},
        {"--unpaced", "", "in a window, one fixed 1/60 s step a frame, drawn as fast as frames go",
         Flag(&Options::unpaced)},
        {"--frames", "N", "quit after N frames (1 or more; default: run until closed)",
         IntInto(&Options::frames, 1)},
        {"--screenshot", "FILE", "write the last frame to FILE as PNG", TextInto(&Options::screenshot)},
        {"--report", "FILE", "write a JSON report of the game's state to FILE on exit",
         TextInto(&Options::report)},
        {"--fullscreen", "", "fill the screen (the view stays portrait)", Flag(&Options::fullscreen)},
        {"--level", "N", "start at level N (1 or more) instead of the saved one",
         IntInto(&Options::level, 1)},
        {"--autoplay", "", "let the game play itself", Flag(&Options::autoplay)},
        {"--autoplay-mistakes", "N", "autoplay, putting N pens (0 or more) on a wrong path",
         [](Options& o, std::string_view t) {
             const auto v = Whole<int>(t, 0, std::numeric_limits<int>::max());
             // The comma operator puts both assignments under the one `if`. 0 is accepted and
             // still turns autoplay on, with no pen misplaced.
             if (v) o.autoplayMistakes = *v, o.autoplay = true;
             return v.has_value();
         }},
        {"--autoplay-levels", "N", "autoplay N levels (1 or more) through the item and the tear, then quit",
         [](Options& o, std::string_view t) {
             // The lower bound is 1 because 0 in this field means playing on without a limit.
             const auto v = Whole<int>(t, 1, std::numeric_limits<int>::max());
             if (v) o.autoplayLevels = *v, o.autoplay = true;
             return v.has_value();
         }},
        {"--autoplay-quit-on-result", "", "with --autoplay-levels, quit on the last level's result instead",
         [](Options& o, std::string_view) {
             o.autoplayQuitOnResult = o.autoplay = true;
             return true;
         }},
        {"--autoplay-retry", "",
         "autoplay, pressing RETRY on a failed drawing (once a level) instead of SKIP",
         [](Options& o, std::string_view) {
             o.autoplayRetry = o.autoplay = true;
             return true;
         }},
        {"--autoplay-shop", "",
         "autoplay, buying the cheapest item the wallet affords at each level's start, and using it",
         [](Options& o, std::string_view) {
             o.autoplayShop = o.autoplay = true;
             return true;
         }},
        {"--draw-mode", "MODE",
         "together (play after placing every pen) or onebyone (each pen starts when placed)",
         [](Options& o, std::string_view t) {
             // The match is exact, so "Together" is refused.
             if (t != "together" && t != "onebyone") return false;
             o.drawMode = std::string(t);
             return true;
         }},
        {"--width", "N", "window width in window units (default: the last size, else 540)",
         IntInto(&Options::width, 1)},
        {"--height", "N", "window height in window units (default: the last size, else 960)",
         IntInto(&Options::height, 1)},
        {"--safe-area", "T,R,B,L",
         "keep the interface T, R, B, L window units clear of the top, right, bottom, left edges, as a "
         "phone's notch and bars ask",
         [](Options& o, std::string_view t) {
             // Filled locally and copied only once all four numbers are good, so a refused list
             // leaves the field alone.
             std::array<int, 4> insets{};
             for (std::size_t i = 0; i < insets.size(); ++i) {
                 const bool last = i + 1 == insets.size();
                 // The last number takes all the text that is left. A fifth value therefore fails
                 // in Whole: "1,2,3,4,5" ends with "4,5", which is no number. With too few values
                 // the search for a comma fails first.
                 const std::size_t comma = last ? t.size() : t.find(',');
                 if (comma == std::string_view::npos) return false;
                 const auto v = Whole<int>(t.substr(0, comma), 0, 4096);
                 if (!v) return false;
                 insets[i] = *v;
                 // Drops the number and its comma: "44,0,34,0" becomes "0,34,0". The last number
                 // has no comma behind it, so there only the remaining text is dropped.
                 t.remove_prefix(last ? t.size() : comma + 1);
             }
             o.safeArea = insets;
             return true;
         }},
        {"--font", "PATH", "the UI font file (default: DejaVu Sans Bold, as fontconfig finds it)",
         TextInto(&Options::font)},
        {"--assets", "DIR",
         "read the game's assets from DIR (default: next to the program, or its share/quillory)",
         TextInto(&Options::assets)},
        {"--sound", "on|off", "turn the sound on or off (kept, as the settings button would)",
         [](Options& o, std::string_view t) {
             if (t != "on" && t != "off") return false;
             o.sound = std::string(t);
             return true;
         }},
        {"--input-script", "FILE", "play the timed pointer and key input in FILE, as a player would",
         TextInto(&Options::inputScript)},
    };
    return table;
}

std::string_view ShortName(std::string_view name) {
    for (const auto& [shortName, longName] : ShortNames)
        if (longName == name) return shortName;
    return {};
}

// The meanings here must agree with ParsedOptions::ExitStatus, which returns 0 and 2 by itself
// without reading this list.
const std::vector<ExitCode>& ExitCodes() {
    static const std::vector<ExitCode> codes = {
        {0, "the game ended normally (or --help, --version)"},
        {1,
         "the game could not run: no display (use --headless), no OpenGL 3.3, no assets, a level that "
         "does not load, or a --report file that could not be written"},
        {2, "a bad command line, or a --screenshot folder that does not exist"},
    };
    return codes;
}

// The macro has to expand to a string wherever this file is compiled.
const char* GameVersion() {
    return QUILLORY_VERSION;
}

ParsedOptions ParseOptions(const std::vector<std::string_view>& args) {
    ParsedOptions out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--") {
            // A "--" at the very end is accepted and simply ends the parse.
            if (i + 1 < args.size())
                return Fail("unexpected argument '" + std::string(args[i + 1]) + "': the game takes none");
            break;
        }
        // Short names are expanded before any "=" is split off, so "-h=1" matches nothing and is
        // reported as an unknown option.
        for (const auto& [shortName, longName] : ShortNames)
            if (arg == shortName) arg = longName;
        std::optional<std::string_view> inlineValue;
        // Only the first "=" splits, so "--report=a=b" gives the value "a=b". An empty value after
        // "=" still counts as given, unlike no "=" at all.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& s : OptionTable())
            if (s.name == arg) row = &s;
        if (!row)
            return Fail(arg.starts_with("-") ? "unknown option '" + std::string(args[i]) + "'"
                                             : "unexpected argument '" + std::string(args[i]) +
                                                   "': the game "
                                                   "takes none");
        // Must come before any use of apply, which is null in these two rows. Arguments after this
        // one are not looked at, but an error in an earlier one has already been returned.
        if (row->name == "--help" || row->name == "--version") {
            if (inlineValue) return Fail(std::string(row->name) + " takes no value");
            out.action = row->name == "--help" ? ParsedOptions::Action::Help : ParsedOptions::Action::Version;
            return out;
        }
        if (row->value.empty()) {
            if (inlineValue) return Fail(std::string(row->name) + " takes no value");
            row->apply(out.options, {});
            continue;
        }
        // A following argument that starts with "--" is taken for the next option, so such a value
        // needs the "=" form. One dash is let through: "--frames -5" reaches Whole and is refused
        // there for being below 1.
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            value = args[++i];
        } else {
            return Fail(std::string(row->name) + " needs a value: " + std::string(row->value));
        }
        // The message joins the row's own texts, as in "--frames N: '0' will not do (quit after N
        // frames ...)", so the help text also has to read well as an explanation.
        if (!row->apply(out.options, value))
            return Fail(std::string(row->name) + " " + std::string(row->value) + ": '" + std::string(value) +
                        "' will not do (" + std::string(row->help) + ")");
    }
    return out;
}

// The views point into argv, but the rows copy the text they keep into strings, so the options do
// not depend on argv afterwards.
ParsedOptions ParseOptions(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseOptions(args);
}

std::string Usage(std::string_view program) {
    std::string text = "Usage: " + std::string(program) + " [options]\n\nOptions:\n";
    for (const OptionRow& s : OptionTable()) {
        const std::string_view shortName = ShortName(s.name);
        std::string left = "  " + (shortName.empty() ? std::string() : std::string(shortName) + ", ") +
                           std::string(s.name) + (s.value.empty() ? "" : " " + std::string(s.value));
        // Help starts at column 28, or two spaces after a longer name. "  -h, --help" has 12
        // characters and is padded to 28; "  --autoplay-quit-on-result" has 27, so its help starts
        // at 29.
        left.resize(std::max<std::size_t>(left.size() + 2, 28), ' ');
        text += left + std::string(s.help) + "\n";
    }
    text += "\nExit status:\n";
    for (const ExitCode& code : ExitCodes())
        text += "  " + std::to_string(code.status) + "  " + std::string(code.meaning) + "\n";
    return text;
}

}  // namespace quillory
