/*
 * Turns the colour file into a list of colour entries; a fault in the file as a whole ends the
 * read, a fault in one entry costs only that entry.
 */
#include "content/loader/ColorTable.h"

#include "content/loader/ContentError.h"
#include "content/loader/JsonFile.h"

namespace {

Quillory::Base::ColorData ReadEntry(const JsonReader& r, const nlohmann::json& entry,
                                    const std::string& field) {
    r.Object(entry, field);
    const std::string name = r.String(r.Member(entry, "penColor", field), field + ".penColor");
    const auto color = PenColorFromName(name);
    // Fail has to throw here, since *color is dereferenced straight after.
    if (!color) r.Fail(field + ".penColor", "unknown colour \"" + name + "\"");
    return {*color, r.Color(r.Member(entry, "inSide", field), field + ".inSide"),
            r.Color(r.Member(entry, "outSide", field), field + ".outSide")};
}

}  // namespace

std::vector<Quillory::Base::ColorData> ReadColorTable(const std::filesystem::path& file,
                                                      const std::function<void(const std::string&)>& report) {
    const JsonReader r(file.string());
    const nlohmann::json doc = ReadJsonFile(file);
    const nlohmann::json& entries = r.Array(r.Member(doc, "colors", ""), "colors");
    std::vector<Quillory::Base::ColorData> table;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Catching inside the loop lets reading go on after a bad entry. With Red, a bad entry and
        // Green, the table holds two entries and Green sits at index 1, not 2.
        try {
            table.push_back(ReadEntry(r, entries[i], "colors[" + std::to_string(i) + "]"));
        } catch (const ContentError& e) {
            report(e.what());
        }
    }
    return table;
}
