#pragma once
#include <exception>
#include <filesystem>
#include <glm/glm.hpp>
#include <mutex>
#include <optional>
#include <string>

#include "content/ColorCollection.h"
#include "content/base/PathData.h"
#include "content/loader/LevelPictures.h"

// One catalogue level's file, read when the level is first needed rather than at start-up: its paths as
// flat arrays in world space, and its picture files checked from their headers. The file is read once, by
// whichever of the two is asked for first; a bad file throws the same ContentError (file and field) from
// both.
class LevelFileReading {
public:
    // `sheetToWorld` places sheet (x, y) at world (x, 0, y) under the sheet's anchor; `colors` must hold
    // every colour the level's paths use, and outlive this.
    LevelFileReading(std::filesystem::path file, const ColorCollection& colors, const glm::mat4& sheetToWorld)
        : file(std::move(file)), colors(colors), sheetToWorld(sheetToWorld) {}

    // The level's paths; once only, they are handed over whole.
    [[nodiscard]] Quillory::Base::PathData Paths();
    [[nodiscard]] LevelPictureFiles Pictures();
    // The level's name from its file; empty until the file has been read.
    [[nodiscard]] const std::string& Name() const { return name; }

private:
    void Read();

    std::filesystem::path file;
    const ColorCollection& colors;
    glm::mat4 sheetToWorld;
    std::once_flag readOnce;  // a level prefetched reads its file on another thread
    std::exception_ptr error;
    std::string name;
    std::optional<Quillory::Base::PathData> paths;
    LevelPictureFiles pictures;
};

// The placement of the sheet's points under an anchor at `position`, turned by `rotation`, the way a child of
// an object placed there would lie.
[[nodiscard]] glm::mat4 SheetToWorld(const glm::vec3& position, const glm::quat& rotation);
