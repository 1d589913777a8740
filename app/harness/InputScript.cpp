/*
 * Turns script text into a list of steps, line by line. ParseInputScript cuts off a row, Fields
 * splits it into words, and a fresh LineReader turns those words into one step or a fault message.
 * The small readers for numbers, indices and key chords answer with an empty optional, and
 * LineReader adds the field's number and what was expected. The first fault ends the parse, and no
 * partial script is returned.
 */
#include "app/harness/InputScript.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quillory {
namespace {

// Bounds a glide as well as a wait, and is spelled out again in the message in Seconds.
constexpr float LongestWait = 3600.0f;
constexpr int HighestIndex = 999;

// The returned views point into the given line, so its text must outlive them. Carriage returns
// count as blanks, which lets files with Windows line ends read the same.
std::vector<std::string_view> Fields(std::string_view line) {
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Plain decimal numbers only ("12", "-0.5", "1e3"). The page's C++ library has no floating from_chars,
// so strtod reads them, once the text is known to hold nothing it would take besides (hex, "inf", "+").
std::optional<float> Number(std::string_view text, float min, float max) {
    if (text.empty() || text.find_first_not_of("0123456789.-eE") != std::string_view::npos)
        return std::nullopt;
    // A string_view need not end in a zero byte, which strtod relies on.
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The end check catches text made of allowed characters that is not one number: "1-2" stops
    // after the 1 and is refused. "1e999" overflows to infinity and fails the finite test.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value) || value < min || value > max)
        return std::nullopt;
    return static_cast<float>(value);
}

std::optional<int> Index(std::string_view text) {
    int value = 0;
    // from_chars skips no blanks and takes no plus sign. "12x" stops at the x and fails the end
    // check, while "-1" parses and is then refused as below zero.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > HighestIndex)
        return std::nullopt;
    return value;
}

std::optional<engine::Key> KeyNamed(std::string_view name) {
    using engine::Key;
    static const struct {
        std::string_view name;
        Key key;
    } keys[] = {{"space", Key::Space},   {"return", Key::Return}, {"enter", Key::Return},
                {"escape", Key::Escape}, {"esc", Key::Escape},    {"p", Key::P},
                {"o", Key::O},           {"q", Key::Q},           {"s", Key::S},
                {"f11", Key::F11},       {"f12", Key::F12},       {"left", Key::Left},
                {"right", Key::Right},   {"up", Key::Up},         {"down", Key::Down}};
    for (const auto& k : keys)
        if (k.name == name) return k.key;
    return std::nullopt;
}

// Strips the modifiers in either order, each at most once. For "ctrl+alt+q" both flags are set and
// "q" is looked up; for "ctrl+ctrl+q" the second "ctrl+" stays in the text, so the key lookup
// fails.
std::optional<KeyChord> Chord(std::string_view text) {
    KeyChord chord;
    for (;;) {
        if (text.starts_with("ctrl+") && !chord.ctrl) {
            chord.ctrl = true;
            text.remove_prefix(5);
        } else if (text.starts_with("alt+") && !chord.alt) {
            chord.alt = true;
            text.remove_prefix(4);
        } else {
            break;
        }
    }
    const auto key = KeyNamed(text);
    if (!key) return std::nullopt;
    chord.key = *key;
    return chord;
}

// Reads one line's fields into a step; on a fault, says which field and why.
class LineReader {
public:
    LineReader(std::vector<std::string_view> fields_, int line) : fields(std::move(fields_)) {
        step.line = line;
    }

    // Needs at least one field, which ParseInputScript ensures by skipping empty rows. From here
    // on, used is the index of the next unread field, and the readers below move it on as they
    // succeed.
    bool Read(std::string& fault) {
        const std::string_view op = fields[0];
        used = 1;
        bool ok = false;
        if (op == "wait") {
            step.op = ScriptStep::Op::Wait;
            ok = Seconds(true, fault);
        } else if (op == "down" || op == "tap") {
            step.op = op == "down" ? ScriptStep::Op::Down : ScriptStep::Op::Tap;
            ok = Point(true, fault);
        } else if (op == "move") {
            step.op = ScriptStep::Op::Move;
            // The point comes first because it may take one field or two, and the glide time is
            // whatever follows it. In "move pen:2 0.5" the time is field 3, in "move 540 960 0.5"
            // it is field 4.
            ok = Point(true, fault) && Seconds(false, fault);
        } else if (op == "up") {
            step.op = ScriptStep::Op::Up;
            ok = Point(false, fault);
        } else if (op == "key") {
            step.op = ScriptStep::Op::Key;
            ok = KeyField(fault);
        } else {
            fault =
                "field 1 (step): '" + std::string(op) + "' is not a step (wait, down, move, up, tap, key)";
            return false;
        }
        // "tap 10 20 30" leaves used at 3 with four fields present, so field 4 is named as the
        // extra one.
        if (ok && used < fields.size()) {
            fault = FieldName(used, "extra") + ": '" + std::string(fields[used]) + "' is one field too many";
            return false;
        }
        return ok;
    }

    ScriptStep step;

private:
    // Counts from one for the reader of the message, while used counts from zero.
    static std::string FieldName(std::size_t i, const char* what) {
        return "field " + std::to_string(i + 1) + " (" + what + ")";
    }

    bool Missing(const char* what, const char* expected, std::string& fault) const {
        // Uses only the field's position, since there is no text at used to quote.
        fault = FieldName(used, what) + ": missing; " + expected;
        return false;
    }

    bool Bad(const char* what, const char* expected, std::string& fault) const {
        fault = FieldName(used, what) + ": '" + std::string(fields[used]) + "' will not do; " + expected;
        return false;
    }

    bool Seconds(bool required, std::string& fault) {
        constexpr const char* expected = "seconds from 0 to 3600";
        // An absent optional time leaves step.seconds at 0, which the player takes as a move made
        // at once.
        if (used >= fields.size()) return required ? Missing("seconds", expected, fault) : true;
        const auto v = Number(fields[used], 0.0f, LongestWait);
        if (!v) return Bad("seconds", expected, fault);
        step.seconds = *v;
        ++used;
        return true;
    }

    bool Point(bool required, std::string& fault) {
        constexpr const char* expected = "X Y on the 1080 x 1920 canvas, pen:N, path:N or button:NAME";
        if (used >= fields.size()) return required ? Missing("point", expected, fault) : true;
        const std::string_view text = fields[used];
        ScriptPoint point;
        // The colon alone tells a target from a coordinate. The split is at the first one, so
        // "button:a:b" names the object "a:b"; a name with a blank or a '#' cannot be written, as
        // Fields has already cut there.
        if (const auto colon = text.find(':'); colon != std::string_view::npos) {
            const std::string_view kind = text.substr(0, colon), value = text.substr(colon + 1);
            if (kind == "button") {
                if (value.empty()) return Bad("target", "a button needs its name: button:NAME", fault);
                point.kind = ScriptPoint::Kind::Button;
                point.name = std::string(value);
            } else if (kind == "pen" || kind == "path") {
                const auto index = Index(value);
                if (!index) return Bad("target", "pen:N and path:N take an index from 0 to 999", fault);
                point.kind = kind == "pen" ? ScriptPoint::Kind::Pen : ScriptPoint::Kind::Path;
                point.index = *index;
            } else {
                return Bad("target", "a target is pen:N, path:N or button:NAME", fault);
            }
            ++used;
        } else {
            // Both ends of the range are allowed, so 1080 and 1920 name the far edges of the
            // canvas.
            const auto x = Number(text, 0.0f, ScriptPoint::Reference.x);
            if (!x) return Bad("x", "X from 0 to 1080, or pen:N, path:N, button:NAME", fault);
            ++used;
            if (used >= fields.size()) return Missing("y", "Y from 0 to 1920", fault);
            const auto y = Number(fields[used], 0.0f, ScriptPoint::Reference.y);
            if (!y) return Bad("y", "Y from 0 to 1920", fault);
            ++used;
            point.canvas = {*x, *y};
        }
        // Set after the whole point has been read. An "up" without a point leaves it empty, and
        // the player then lets go at the pointer's present place.
        step.at = point;
        return true;
    }

    bool KeyField(std::string& fault) {
        constexpr const char* expected =
            "a key (escape, f11, f12, p, o, q, s, space, return, left, right, up, down), with ctrl+ or alt+";
        if (used >= fields.size()) return Missing("key", expected, fault);
        const auto chord = Chord(fields[used]);
        if (!chord) return Bad("key", expected, fault);
        step.key = *chord;
        ++used;
        return true;
    }

    std::vector<std::string_view> fields;
    std::size_t used = 0;
};

}  // namespace

std::optional<InputScript> ParseInputScript(std::string_view text, const std::string& file,
                                            std::string& error) {
    InputScript script;
    script.file = file;
    int line = 0;
    while (!text.empty()) {
        // Blank and comment rows are counted too, so messages match the line numbers of an editor.
        ++line;
        const auto end = text.find('\n');
        const std::string_view row = text.substr(0, end);
        // A last row without a newline empties the text, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        auto fields = Fields(row);
        if (fields.empty()) continue;
        LineReader reader(std::move(fields), line);
        if (std::string fault; !reader.Read(fault)) {
            error = file + ":" + std::to_string(line) + ": " + fault;
            return std::nullopt;
        }
        // The step owns its strings, so the script does not depend on the text after parsing.
        script.steps.push_back(std::move(reader.step));
    }
    return script;
}

std::optional<InputScript> LoadInputScript(const std::filesystem::path& file, std::string& error) {
    // Binary mode leaves the line ends as they are; Fields deals with the carriage returns.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string lives until the call returns, long enough for the views taken from it
    // while parsing.
    return ParseInputScript(text.str(), file.string(), error);
}

}  // namespace quillory
