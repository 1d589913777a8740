#pragma once
#include <vector>

#include "content/base/LevelPicture.h"

// The pictures of every catalogue level, indexed from 0.
class LevelPictureCollection {
public:
    std::vector<Quillory::Base::LevelPicture> LevelPictures;

    // The entry at `level`, or the empty LevelPicture (with an error line) when there is none.
    [[nodiscard]] Quillory::Base::LevelPicture GetLevelPicture(int level) const;
};
