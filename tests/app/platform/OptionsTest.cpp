/*
 * Checks how the command line becomes either a set of options to run with, or a stop for help,
 * version or an error, each with its exit status. Most tests are tables: a row's arguments go
 * through ParseOptions, then the action is checked, and after it the fields or the error text. The
 * usage text and the list of exit codes are checked too, so that what the player reads agrees with
 * what the parser does.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/platform/Options.h"

namespace {

using quillory::Options;
using quillory::ParsedOptions;
using quillory::ParseOptions;
using Action = ParsedOptions::Action;

// A row holds a predicate rather than one expected value, so it can look at several fields at
// once, including those that must keep their defaults.
struct OptionCase {
    std::vector<std::string_view> args;
    std::function<bool(const Options&)> holds;
    const char* what;
};

TEST(Options, EachOptionLandsInItsField) {
    // The first seed is the largest unsigned 64-bit number, which a signed parse would refuse. The
    // autoplay rows check what one option switches on for another: "--autoplay-mistakes 2" turns
    // autoplay on, while "--autoplay" alone leaves the mistakes at 0. In the name=value form only
    // the first '=' separates, so "/a=b" arrives whole.
    const OptionCase cases[] = {
        {{"--data-dir", "/tmp/saves"},
         [](const Options& o) { return o.dataDir == "/tmp/saves"; },
         "data dir"},
        {{"--seed", "18446744073709551615"},
         [](const Options& o) { return o.seed == 18446744073709551615ull; },
         "seed"},
        {{"--seed", "0"}, [](const Options& o) { return o.seed == 0u; }, "seed zero"},
        {{"--headless"}, [](const Options& o) { return o.headless; }, "headless"},
        {{"--frames", "30"}, [](const Options& o) { return o.frames == 30; }, "frames"},
        {{"--screenshot", "shot.png"},
         [](const Options& o) { return o.screenshot == "shot.png"; },
         "screenshot"},
        {{"--fullscreen"}, [](const Options& o) { return o.fullscreen; }, "fullscreen"},
        {{"--level", "7"}, [](const Options& o) { return o.level == 7; }, "level"},
        {{"--autoplay"}, [](const Options& o) { return o.autoplay && o.autoplayMistakes == 0; }, "autoplay"},
        {{"--autoplay-mistakes", "2"},
         [](const Options& o) { return o.autoplay && o.autoplayMistakes == 2; },
         "mistakes imply autoplay"},
        {{"--autoplay-retry"},
         [](const Options& o) { return o.autoplay && o.autoplayRetry && o.autoplayMistakes == 0; },
         "retry implies autoplay"},
        {{"--width", "1080"}, [](const Options& o) { return o.width == 1080 && o.height == 0; }, "width"},
        {{"--height", "1920"}, [](const Options& o) { return o.height == 1920 && o.width == 0; }, "height"},
        {{"--font", "/f/Sans.ttf"}, [](const Options& o) { return o.font == "/f/Sans.ttf"; }, "font"},
        {{"--safe-area", "44,0,34,12"},
         [](const Options& o) {
             // The values keep the order in which they were typed, and they all differ, so two
             // that changed places would show.
             return o.safeArea == std::array<int, 4>{44, 0, 34, 12};
         },
         "safe area"},
        {{"--sound", "off"}, [](const Options& o) { return o.sound == "off"; }, "sound off"},
        {{"--sound=on"}, [](const Options& o) { return o.sound == "on"; }, "sound on"},
        {{"--frames=12"}, [](const Options& o) { return o.frames == 12; }, "name=value form"},
        {{"--data-dir=/a=b"}, [](const Options& o) { return o.dataDir == "/a=b"; }, "value holding '='"},
        {{"--headless", "--frames", "5", "--seed", "9", "--level", "3"},
         [](const Options& o) { return o.headless && o.frames == 5 && o.seed == 9u && o.level == 3; },
         "several"},
        {{"--frames", "5", "--frames", "6"}, [](const Options& o) { return o.frames == 6; }, "last one wins"},
        {{},
         [](const Options& o) { return !o.headless && o.frames == 0 && !o.seed && o.dataDir.empty(); },
         "none"},
    };
    for (const OptionCase& c : cases) {
        const ParsedOptions parsed = ParseOptions(c.args);
        // Stops the test here, since the fields of a refused command line prove nothing; the
        // parser's own error says why.
        ASSERT_EQ(parsed.action, Action::Run) << c.what << ": " << parsed.error;
        EXPECT_TRUE(c.holds(parsed.options)) << c.what;
    }
}

TEST(Options, BadCommandLinesStopWithStatusTwo) {
    // Each row names text the error must contain, so the player can see which argument was wrong.
    // Frames and levels count from 1, so 0 is refused, and 99999999999 does not fit a 32-bit int.
    // An option that needs a value refuses an empty one, in either form, and a plain switch
    // refuses any value, as in "--headless=yes".
    const struct {
        std::vector<std::string_view> args;
        const char* mentions;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"headless"}, "headless"},
        {{"-x"}, "-x"},
        {{"--frames"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12abc"}, "12abc"},
        {{"--frames", "99999999999"}, "--frames"},
        {{"--seed", "-1"}, "--seed"},
        {{"--level", "0"}, "--level"},
        {{"--autoplay-mistakes", "x"}, "--autoplay-mistakes"},
        {{"--width", ""}, "--width"},
        {{"--data-dir", "--headless"}, "--data-dir"},  // a forgotten value does not swallow the next option
        {{"--screenshot="}, "--screenshot"},
        {{"--headless=yes"}, "--headless"},
        {{"--headless", "--nope", "--frames", "3"}, "--nope"},
        {{"--sound", "loud"}, "--sound"},
        {{"--safe-area", "44,0,34"}, "--safe-area"},
        {{"--safe-area", "44,0,34,1,2"}, "--safe-area"},
        {{"--safe-area", "44,,34,1"}, "--safe-area"},
        {{"--safe-area", "44,0,-3,1"}, "--safe-area"},
        {{"--version=2"}, "--version"},
        {{"--", "extra"}, "extra"},                           // the game takes no arguments after the options
        {{"--headless", "--", "--frames", "3"}, "--frames"},  // ... not even ones that look like options
        {{"-V=1"}, "-V=1"},
    };
    for (const auto& c : cases) {
        const ParsedOptions parsed = ParseOptions(c.args);
        EXPECT_EQ(parsed.action, Action::Error) << c.mentions;
        EXPECT_EQ(parsed.ExitStatus(), 2) << c.mentions;
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    }
}

TEST(Options, HelpWinsAndExitsCleanly) {
    // In the last row "--bogus" follows "--help" and still causes no error: the request for help
    // decides the outcome.
    for (const std::vector<std::string_view>& args :
         {std::vector<std::string_view>{"--help"}, {"-h"}, {"--frames", "3", "--help", "--bogus"}}) {
        const ParsedOptions parsed = ParseOptions(args);
        EXPECT_EQ(parsed.action, Action::Help);
        EXPECT_EQ(parsed.ExitStatus(), 0);
    }
}

TEST(Options, VersionStopsWithStatusZero) {
    // The options ahead of the version request are valid, yet the program must not go on to run
    // with them.
    for (const std::vector<std::string_view>& args :
         {std::vector<std::string_view>{"--headless", "--version"}, {"-V"}, {"--frames", "2", "-V"}}) {
        const ParsedOptions parsed = ParseOptions(args);
        EXPECT_EQ(parsed.action, Action::Version);
        EXPECT_EQ(parsed.ExitStatus(), 0);
    }
    EXPECT_STRNE(quillory::GameVersion(), "");
}

TEST(Options, DoubleDashEndsTheOptions) {
    // With nothing after it, "--" is accepted and the options before it still count; the error
    // table above has the rows where something follows.
    const ParsedOptions parsed = ParseOptions({"--headless", "--frames", "3", "--"});
    ASSERT_EQ(parsed.action, Action::Run) << parsed.error;
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 3);
    // On its own, "--" amounts to an empty command line, which runs the game.
    EXPECT_EQ(ParseOptions({"--"}).action, Action::Run);
}

TEST(Options, UsageNamesEveryOption) {
    const std::string usage = quillory::Usage("quillory");
    // Searching backwards from position 0 can match only at the very start, so nothing may come
    // before this text.
    EXPECT_EQ(usage.rfind("Usage: quillory", 0), 0u);
    // Names stand here with their value words, as the player sees them. The list is written by
    // hand and not read from the option table, so an option that drops out of the usage text is
    // noticed, but a new one has to be added here.
    for (const char* name :
         {"--help", "--data-dir DIR", "--seed N", "--headless", "--frames N", "--screenshot FILE",
          "--fullscreen", "--level N", "--autoplay", "--autoplay-mistakes N", "--autoplay-retry", "--width N",
          "--height N", "--font PATH", "-V, --version", "-h, --help", "--sound on|off"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
    // The exit statuses, each with what it means.
    const std::size_t exits = usage.find("Exit status:");
    // Without the heading, the searches below would start past the end and fail one after another,
    // hiding the real cause.
    ASSERT_NE(exits, std::string::npos) << usage;
    // Searching from the heading on keeps a number in the option list from passing for a status.
    for (const quillory::ExitCode& code : quillory::ExitCodes())
        EXPECT_NE(usage.find("  " + std::to_string(code.status) + "  " + std::string(code.meaning), exits),
                  std::string::npos)
            << code.status;
}

TEST(Options, ExitCodesAreDistinctAndCoverSuccessFailureAndUsage) {
    std::vector<int> statuses;
    for (const quillory::ExitCode& code : quillory::ExitCodes()) statuses.push_back(code.status);
    // The order counts as well as the values: the next line takes the usage status from the third
    // place.
    EXPECT_EQ(statuses, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ParseOptions({"--bogus"}).ExitStatus(), statuses[2]);
}

TEST(Options, ArgvSkipsTheProgramName) {
    const char* argv[] = {"/usr/bin/quillory", "--frames", "4"};
    // The count of 3 includes the program's path. If it were not skipped, it would be refused as a
    // stray argument, as "headless" is in the error table.
    const ParsedOptions parsed = ParseOptions(3, argv);
    ASSERT_EQ(parsed.action, Action::Run);
    EXPECT_EQ(parsed.options.frames, 4);
}

}  // namespace
