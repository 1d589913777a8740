/*
 * Fills the manual page template in memory. ManPage puts the option and exit status sections,
 * generated from the program's own tables, in place of their placeholder lines, then replaces the
 * version marks, including those in the inserted text. Table text passes through RoffText on its
 * way in; the template is taken as roff already.
 */
#include "app/platform/ManPage.h"

#include "app/platform/Options.h"

namespace quillory {

namespace {

// Each option becomes a .TP entry: a bold tag line with the short name first if there is one, the
// value in italics, then the help as the indented text.
std::string OptionsSection() {
    std::string out;
    for (const OptionRow& row : OptionTable()) {
        out.append(".TP\n.B ");
        if (const std::string_view shortName = ShortName(row.name); !shortName.empty())
            out.append(RoffText(shortName)).append(", ");
        out.append(RoffText(row.name));
        if (!row.value.empty()) out.append(" \\fI").append(RoffText(row.value)).append("\\fR");
        out.append("\n").append(RoffText(row.help)).append("\n");
    }
    return out;
}

std::string ExitSection() {
    std::string out;
    for (const ExitCode& code : ExitCodes())
        out.append(".TP\n.B ")
            .append(std::to_string(code.status))
            .append("\n")
            .append(RoffText(code.meaning))
            .append("\n");
    return out;
}

// Replaces the line that holds only `placeholder`; false when there is none.
bool ReplaceLine(std::string& text, std::string_view placeholder, const std::string& with) {
    const std::string line = std::string(placeholder) + "\n";
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        // The newline is part of the search, and this checks the start, so a placeholder at the
        // end of a sentence is passed over.
        if (at != 0 && text[at - 1] != '\n') continue;
        text.replace(at, line.size(), with);
        return true;
    }
    return false;
}

}  // namespace

// Escapes plain text for roff: `--seed` becomes `\-\-seed`, and a dot or quote that starts a line
// gets `\&` before it, or roff would take the line as a request.
std::string RoffText(std::string_view text) {
    std::string out;
    bool lineStart = true;
    for (const char c : text) {
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        lineStart = c == '\n';
    }
    return out;
}

std::string ManPage(std::string_view page, std::string& error) {
    std::string text(page);
    if (!ReplaceLine(text, "@OPTIONS@", OptionsSection()) ||
        !ReplaceLine(text, "@EXIT_STATUS@", ExitSection())) {
        error = "the page needs the lines @OPTIONS@ and @EXIT_STATUS@";
        return {};
    }
    // The search resumes at the start of the inserted text, so the version must not contain the
    // mark itself, or the loop would not end.
    for (std::size_t at = text.find("@VERSION@"); at != std::string::npos; at = text.find("@VERSION@", at))
        text.replace(at, 9, GameVersion());
    return text;
}

}  // namespace quillory
