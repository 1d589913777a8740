#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "content/base/LevelPicture.h"
#include "content/base/Path.h"

namespace Quillory::Base {

// A level's built paths. Built once and shared by the caches and every copy of a LevelData; never changed.
using PathArray = std::shared_ptr<const std::vector<Path>>;

// Everything a level needs to be played. The empty one has no pictures and no path array.
struct LevelData {
    Quillory::Base::LevelPicture LevelPicture;
    PathArray LevelPaths;  // path k is the k-th child of the level's path root

    LevelData() = default;
    LevelData(Quillory::Base::LevelPicture levelPicture, PathArray levelPaths)
        : LevelPicture(std::move(levelPicture)), LevelPaths(std::move(levelPaths)) {}
};

}  // namespace Quillory::Base
