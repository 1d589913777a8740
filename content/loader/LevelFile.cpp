/*
 * Builds a LevelSource from a level's JSON, checking it on the way. Both entry points parse their
 * input and meet in LevelFromJson, which reads the name, radius and picture names, then hands each
 * path to ReadPath and each point to ReadPoint. One JsonReader goes down through these calls to
 * name the file in errors, and one running point count is shared by all paths. The first problem
 * throws, so a half-read level is not returned.
 */
#include "content/loader/LevelFile.h"

#include <algorithm>

#include "content/loader/JsonFile.h"

namespace {

std::string Index(const std::string& field, std::size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

// A picture lies beside its level.
std::filesystem::path PictureName(const JsonReader& r, const nlohmann::json& pictures,
                                  const std::string& key) {
    // Member names the field itself when the key is missing; the full name spelled out here is for
    // a bad value.
    return r.FileName(r.Member(pictures, key, "pictures"), "pictures." + key, "the level's folder");
}

// A count equal to the limit passes. Called before the list's elements are read, so an overlong
// list stops early.
void Limit(const JsonReader& r, const std::string& field, std::size_t count, std::size_t limit,
           const char* what) {
    if (count > limit)
        r.Fail(field,
               "has " + std::to_string(count) + " " + what + ", over the limit of " + std::to_string(limit));
}

// A level has thousands of points: a good one is read without spelling out its field's name, which only a
// bad one needs (the reader then fails, naming it). A point off the sheet is one no pen can paint.
glm::vec2 ReadPoint(const JsonReader& r, const nlohmann::json& value, const std::string& strokeField,
                    std::size_t p) {
    // Half of 6, so coordinates run from -3 to 3, both included.
    constexpr double edge = SheetSize / 2;
    const auto fits = [](const nlohmann::json& v) {
        // Needed before get<double>(), which throws the library's own exception on a string.
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        return d >= -edge && d <= edge;
    };
    if (value.is_array() && value.size() == 2 && fits(value[0]) && fits(value[1]))
        return {static_cast<float>(value[0].get<double>()), static_cast<float>(value[1].get<double>())};
    // Here the range is tested after rounding to float: 3.00000001 becomes 3 and is accepted,
    // while an x of 3.1 in point 5 fails as "paths[0].strokes[1][5][0]".
    return r.Vec2(value, Index(strokeField, p), -SheetSize / 2, SheetSize / 2);
}

// `levelPoints` carries the total over from earlier paths and is raised by this path's points.
PathSource ReadPath(const JsonReader& r, const nlohmann::json& value, const std::string& field,
                    std::size_t& levelPoints) {
    PathSource path;
    r.Object(value, field);
    const std::string colorName = r.String(r.Member(value, "color", field), field + ".color");
    const auto color = PenColorFromName(colorName);
    if (!color) r.Fail(field + ".color", "unknown colour \"" + colorName + "\"");
    path.color = *color;

    const std::string strokesField = field + ".strokes";
    const nlohmann::json& strokes = r.Array(r.Member(value, "strokes", field), strokesField);
    if (strokes.empty()) r.Fail(strokesField, "has no strokes");
    Limit(r, strokesField, strokes.size(), MaxStrokesPerPath, "strokes");
    for (std::size_t s = 0; s < strokes.size(); ++s) {
        const std::string strokeField = Index(strokesField, s);
        const nlohmann::json& points = r.Array(strokes[s], strokeField);
        // An empty stroke would also make a multi-stroke path read as a single stroke.
        if (points.empty()) r.Fail(strokeField, "has no points");
        Limit(r, strokeField, points.size(), MaxPointsPerStroke, "points");
        // Counted before the points are copied, so a level over the limit fails before this stroke
        // takes memory. Five strokes of 20000 reach 100000 and pass; one more point fails.
        levelPoints += points.size();
        if (levelPoints > MaxPointsPerLevel)
            r.Fail(strokeField, "brings the level to " + std::to_string(levelPoints) +
                                    " points, over the limit of " + std::to_string(MaxPointsPerLevel));
        auto& stroke = path.strokes.emplace_back();
        stroke.reserve(points.size());
        for (std::size_t p = 0; p < points.size(); ++p)
            stroke.push_back(ReadPoint(r, points[p], strokeField, p));
        // A pen needs somewhere to go: on a stroke of one place it never reaches the end.
        if (std::all_of(stroke.begin(), stroke.end(), [&](glm::vec2 q) { return q == stroke.front(); }))
            r.Fail(strokeField, "needs at least two distinct points");
    }
    return path;
}

LevelSource LevelFromJson(const nlohmann::json& doc, const std::filesystem::path& file) {
    const JsonReader r(file.string());
    r.Object(doc, "(document)");

    LevelSource level;
    level.name = r.String(r.Member(doc, "name", ""), "name");
    // A radius outside 0.01..3 is an error, not clamped.
    level.radius = r.Float(r.Member(doc, "radius", ""), "radius", MinBrushRadius, MaxBrushRadius);

    const nlohmann::json& pictures = r.Object(r.Member(doc, "pictures", ""), "pictures");
    // "levels/a.json" gives "levels", so "grey.png" becomes "levels/grey.png". Joining an absolute
    // path would discard the folder, which FileName rules out by refusing such names.
    const std::filesystem::path folder = file.parent_path();
    level.colorful = folder / PictureName(r, pictures, "colorful");
    level.grey = folder / PictureName(r, pictures, "grey");
    level.transparent = folder / PictureName(r, pictures, "transparent");

    const nlohmann::json& paths = r.Array(r.Member(doc, "paths", ""), "paths");
    if (paths.empty()) r.Fail("paths", "has no paths");
    Limit(r, "paths", paths.size(), MaxPathsPerLevel, "paths");
    // Starts once per level, not per path, since MaxPointsPerLevel covers all paths together.
    std::size_t points = 0;
    for (std::size_t i = 0; i < paths.size(); ++i)
        level.paths.push_back(ReadPath(r, paths[i], Index("paths", i), points));
    return level;
}

}  // namespace

LevelSource ReadLevelFile(const std::filesystem::path& file) {
    return LevelFromJson(ReadJsonFile(file), file);
}

// Does not open `file`: it only names the level in errors and gives the folder for the pictures.
LevelSource ReadLevelText(std::string_view text, const std::filesystem::path& file) {
    return LevelFromJson(ParseJsonText(text, file.string()), file);
}
