/*
 * Builds a LevelSource from level JSON and stops at the first value that breaks a rule. Both entry
 * points parse their input and give the document to LevelFromJson, which reads the name and
 * radius, then the three picture paths, then each path through ReadPath. One point count is passed
 * through the ReadPath calls, so the level's limit spans its paths. Picture files are named here
 * but not opened.
 */
#include "content/loader/LevelFile.h"

#include "content/loader/JsonFile.h"

namespace {

std::string Index(const std::string& field, std::size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

// A picture lies beside its level: a relative path that stays inside the level's folder.
std::filesystem::path PictureName(const JsonReader& r, const nlohmann::json& pictures,
                                  const std::string& key) {
    const std::string field = "pictures." + key;
    const std::string name = r.String(r.Member(pictures, key, "pictures"), field);
    const std::filesystem::path path(name);
    bool climbs = false;
    // Whole components are compared, so "art/../a.png" is refused although it would stay inside,
    // while "a..b.png" passes.
    for (const auto& part : path) climbs = climbs || part == "..";
    // An absolute path has to go because joining it to the folder with / would discard the folder.
    if (name.empty() || name.find('\0') != std::string::npos || path.is_absolute() || climbs)
        r.Fail(field, "\"" + name + "\" is not a file name inside the level's folder");
    return path;
}

// A count equal to the limit passes.
void Limit(const JsonReader& r, const std::string& field, std::size_t count, std::size_t limit,
           const char* what) {
    if (count > limit)
        r.Fail(field,
               "has " + std::to_string(count) + " " + what + ", over the limit of " + std::to_string(limit));
}

// Adds this path's points to levelPoints, which the caller starts at 0 once per level and hands to
// each call in turn.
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
        // Counted before the stroke's storage is reserved and its points are converted. With 90000
        // points so far, a stroke of 10000 is accepted and one of 10001 is refused.
        levelPoints += points.size();
        if (levelPoints > MaxPointsPerLevel)
            r.Fail(strokeField, "brings the level to " + std::to_string(levelPoints) +
                                    " points, over the limit of " + std::to_string(MaxPointsPerLevel));
        auto& stroke = path.strokes.emplace_back();
        stroke.reserve(points.size());
        for (std::size_t p = 0; p < points.size(); ++p)
            stroke.push_back(r.Vec2(points[p], Index(strokeField, p)));
    }
    return path;
}

LevelSource LevelFromJson(const nlohmann::json& doc, const std::filesystem::path& file) {
    const JsonReader r(file.string());
    r.Object(doc, "(document)");

    LevelSource level;
    level.name = r.String(r.Member(doc, "name", ""), "name");
    level.radius = r.Float(r.Member(doc, "radius", ""), "radius");
    // Refuses zero and negative values; Float has already refused those that are not finite.
    if (!(level.radius > 0)) r.Fail("radius", "must be greater than 0");

    const nlohmann::json& pictures = r.Object(r.Member(doc, "pictures", ""), "pictures");
    // Empty when the level is given as a bare file name; the pictures then stay relative to the
    // working directory.
    const std::filesystem::path folder = file.parent_path();
    level.colorful = folder / PictureName(r, pictures, "colorful");
    level.grey = folder / PictureName(r, pictures, "grey");
    level.transparent = folder / PictureName(r, pictures, "transparent");

    const nlohmann::json& paths = r.Array(r.Member(doc, "paths", ""), "paths");
    if (paths.empty()) r.Fail("paths", "has no paths");
    Limit(r, "paths", paths.size(), MaxPathsPerLevel, "paths");
    std::size_t points = 0;
    for (std::size_t i = 0; i < paths.size(); ++i)
        level.paths.push_back(ReadPath(r, paths[i], Index("paths", i), points));
    return level;
}

}  // namespace

LevelSource ReadLevelFile(const std::filesystem::path& file) {
    return LevelFromJson(ReadJsonFile(file), file);
}

LevelSource ReadLevelText(std::string_view text, const std::filesystem::path& file) {
    return LevelFromJson(ParseJsonText(text, file.string()), file);
}
