/*
 * Checks that a man page template is filled in from the same option and exit status tables the
 * program uses, and that plain text is escaped for roff. A template that lacks a placeholder line
 * gives an empty page and an error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/platform/ManPage.h"
#include "app/platform/Options.h"

namespace {

// A small template that is accepted: the two lists each need a line to themselves, while the
// version may stand inside a line.
const char* const Page =
    ".TH QUILLORY 6 \"\" \"Quillory @VERSION@\"\n.SH OPTIONS\n@OPTIONS@\n.SH EXIT STATUS\n@EXIT_STATUS@\n";

TEST(ManPage, ListsEveryOptionOfTheTableWithItsValueAndHelp) {
    std::string error;
    const std::string page = quillory::ManPage(Page, error);
    ASSERT_FALSE(page.empty()) << error;
    for (const quillory::OptionRow& row : quillory::OptionTable()) {
        EXPECT_NE(page.find(quillory::RoffText(row.name)), std::string::npos) << row.name;
        // The line breaks on both sides make sure that the help text is a whole line, neither cut
        // short nor run into its neighbour.
        EXPECT_NE(page.find("\n" + quillory::RoffText(row.help) + "\n"), std::string::npos) << row.name;
    }
    // Spelled out by hand, because the loop above escapes with RoffText itself and would not
    // notice a mistake made the same way on both sides.
    EXPECT_NE(page.find(".B \\-h, \\-\\-help\n"), std::string::npos) << page;
    EXPECT_NE(page.find(".B \\-\\-seed \\fIN\\fR\n"), std::string::npos) << page;
    EXPECT_NE(page.find(std::string("Quillory ") + quillory::GameVersion()), std::string::npos);
    EXPECT_EQ(page.find('@'), std::string::npos) << "a placeholder is left";
}

TEST(ManPage, ListsTheExitStatuses) {
    std::string error;
    const std::string page = quillory::ManPage(Page, error);
    for (const quillory::ExitCode& code : quillory::ExitCodes())
        EXPECT_NE(
            page.find(".TP\n.B " + std::to_string(code.status) + "\n" + quillory::RoffText(code.meaning)),
            std::string::npos)
            << code.status;
}

TEST(ManPage, APageWithoutItsPlaceholdersIsRefused) {
    for (const char* page : {".SH OPTIONS\n@EXIT_STATUS@\n", ".SH OPTIONS\n@OPTIONS@\n",
                             "see @OPTIONS@ inline\n@EXIT_STATUS@\n", ""}) {
        std::string error;
        EXPECT_TRUE(quillory::ManPage(page, error).empty()) << page;
        // The error names @OPTIONS@ in every case, even where only the exit status line is
        // lacking.
        EXPECT_NE(error.find("@OPTIONS@"), std::string::npos) << page;
    }
}

TEST(ManPage, RoffTextEscapesWhatRoffWouldReadAsMarkup) {
    // A dot or a quote that begins a line would be read as a roff request, so "\&" goes in front
    // of it, also after a line break inside the text. The dot that ends "60 s." stays as it is.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"--data-dir", "\\-\\-data\\-dir"},  {"a\\b", "a\\eb"},
        {".hidden line", "\\&.hidden line"}, {"'quoted", "\\&'quoted"},
        {"one\n.two", "one\n\\&.two"},       {"plain text, 60 s.", "plain text, 60 s."},
    };
    for (const auto& c : cases) EXPECT_EQ(quillory::RoffText(c.in), c.out) << c.in;
}

}  // namespace
