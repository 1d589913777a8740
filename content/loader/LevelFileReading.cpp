/*
 * Reads a level file at most once and keeps the outcome, good or bad, for later calls. Paths and
 * Pictures both go through Read, which checks colours and pictures, flattens the strokes into
 * world space and stores either the results or the exception. Paths gives its data away, while
 * Pictures can be asked again.
 */
#include "content/loader/LevelFileReading.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/loader/ContentError.h"
#include "content/loader/LevelFile.h"

namespace {

// A colour name can be known to the level reader and still have no entry in this table.
void CheckColorsListed(const LevelSource& level, const ColorCollection& colors, const std::string& file) {
    const auto& table = colors.Datas;
    for (std::size_t k = 0; k < level.paths.size(); ++k) {
        const PenColor color = level.paths[k].color;
        if (std::none_of(table.begin(), table.end(), [color](const auto& d) { return d.penColor == color; }))
            throw ContentError(file, "paths[" + std::to_string(k) + "].color",
                               "\"" + PenColorName(color) + "\" is not in the colour table");
    }
}

// The ends are running totals, one past the last element. A path with strokes of 3 and 2 points,
// then a path with one of 4, gives strokeEnds 3, 5, 9 and pathEnds 2, 3.
Quillory::Base::PathData FlatPaths(const LevelSource& level, const glm::mat4& sheetToWorld) {
    Quillory::Base::PathData data;
    data.Radius = level.radius;
    std::size_t strokes = 0, points = 0;
    for (const PathSource& path : level.paths) {
        strokes += path.strokes.size();
        for (const auto& stroke : path.strokes) points += stroke.size();
    }
    data.LevelColors.reserve(level.paths.size());
    data.pathEnds.reserve(level.paths.size());
    data.strokeEnds.reserve(strokes);
    data.points.reserve(points);
    for (const PathSource& path : level.paths) {
        data.LevelColors.push_back(path.color);
        for (const auto& stroke : path.strokes) {
            // Sheet y becomes world z before the matrix is applied; w = 1 lets its translation
            // take effect.
            for (const glm::vec2 p : stroke)
                data.points.emplace_back(sheetToWorld * glm::vec4(p.x, 0.0f, p.y, 1.0f));
            data.strokeEnds.push_back(static_cast<std::uint32_t>(data.points.size()));
        }
        data.pathEnds.push_back(static_cast<std::uint32_t>(data.strokeEnds.size()));
    }
    return data;
}

}  // namespace

void LevelFileReading::Read() {
    // A second thread arriving during the read waits here until it is done.
    std::call_once(readOnce, [this] {
        try {
            const LevelSource level = ReadLevelFile(file);
            CheckColorsListed(level, colors, file.string());
            pictures = CheckLevelPictures(level, file.string());
            paths = FlatPaths(level, sheetToWorld);
            name = level.name;
        } catch (...) {
            // Stored, not let out: an exception leaving call_once would keep the flag unset and
            // the next call would read again.
            error = std::current_exception();
        }
    });
}

Quillory::Base::PathData LevelFileReading::Paths() {
    Read();
    if (error) std::rethrow_exception(error);
    if (!paths) throw ContentError(file.string(), "paths", "were handed over already");
    Quillory::Base::PathData out = std::move(*paths);
    // A moved-from optional still holds a value; only reset makes the next call fail the test
    // above.
    paths.reset();
    return out;
}

LevelPictureFiles LevelFileReading::Pictures() {
    Read();
    if (error) std::rethrow_exception(error);
    return pictures;
}

glm::mat4 SheetToWorld(const glm::vec3& position, const glm::quat& rotation) {
    // As engine::Transform makes an object's matrix, so the points land where a child of it would.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    // Normalised so that a quaternion of another length does not scale the sheet. Points are
    // turned about the anchor first, then moved.
    m *= glm::mat4_cast(glm::normalize(rotation));
    return glm::scale(m, glm::vec3(1.0f));
}
