/*
 * Turns levels and the catalogue into JSON files. Level files are laid out by hand, with the JSON
 * library only quoting strings and formatting numbers, while the catalogue is built as a document
 * and dumped whole. Both finish their text in memory before the target is opened, so an error
 * while formatting leaves an existing file as it was.
 */
#include "LevelWriter.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace levelart {

namespace {

// Adds the quotes and escapes; text that is not valid UTF-8 makes dump throw.
std::string Quote(const std::string& text) {
    return nlohmann::json(text).dump();
}

std::string Number(double v) {
    if (v == 0) v = 0;  // no "-0"
    return nlohmann::json(v).dump();
}

// Replaces an existing file but creates no folders, so the caller must do that first. Binary mode
// keeps "\n" from becoming "\r\n" on Windows.
void Save(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << text;
}

}  // namespace

void WriteLevelFile(const std::string& path, const LevelArt& level, const std::vector<PenPath>& paths) {
    // Hand-laid so that each stroke stays on one line and the files diff well.
    std::ostringstream out;
    out << "{\n";
    out << "  \"name\": " << Quote(level.name) << ",\n";
    out << "  \"radius\": " << Number(level.radius) << ",\n";
    out << "  \"pictures\": { \"colorful\": " << Quote(level.id + "/colorful.png")
        << ", \"grey\": " << Quote(level.id + "/grey.png")
        << ", \"transparent\": " << Quote(level.id + "/film.png") << " },\n";
    out << "  \"paths\": [\n";
    for (size_t p = 0; p < paths.size(); ++p) {
        out << "    { \"color\": " << Quote(paths[p].color) << ", \"strokes\": [\n";
        const auto& strokes = paths[p].strokes;
        for (size_t s = 0; s < strokes.size(); ++s) {
            out << "      [";
            for (size_t i = 0; i < strokes[s].size(); ++i) {
                out << (i ? ", " : "") << "[" << Number(strokes[s][i].x) << ", " << Number(strokes[s][i].y)
                    << "]";
            }
            out << "]" << (s + 1 < strokes.size() ? "," : "") << "\n";
        }
        out << "    ] }" << (p + 1 < paths.size() ? "," : "") << "\n";
    }
    out << "  ]\n}\n";
    Save(path, out.str());
}

void WriteCatalogue(const std::string& path, const std::vector<std::string>& playingOrder) {
    std::vector<std::string> files = playingOrder;
    std::sort(files.begin(), files.end());
    nlohmann::json doc;
    doc["levels"] = files;
    doc["order"] = nlohmann::json::array();
    for (const std::string& file : playingOrder) {
        // Looks up the position in the sorted list: playing b.json before a.json gives levels
        // [a.json, b.json] and order [2, 1].
        doc["order"].push_back(std::find(files.begin(), files.end(), file) - files.begin() + 1);
    }
    Save(path, doc.dump(2) + "\n");
}

}  // namespace levelart
