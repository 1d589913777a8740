#pragma once
#include <functional>
#include <vector>

#include "content/base/LevelPicture.h"

// The pictures of every catalogue level, indexed from 0. The loader adds levels deferred: decoding every
// picture up front would hold up the start, so each level's are made when it is first asked for.
class LevelPictureCollection {
public:
    // Makes one level's pictures; throws std::exception, naming the file, when it cannot.
    using Decoder = std::function<Quillory::Base::LevelPicture()>;

    std::vector<Quillory::Base::LevelPicture> LevelPictures;

    // Appends a level whose pictures `decode` makes on its first GetLevelPicture.
    void AddDeferred(Decoder decode);
    // Whether `level`'s pictures are still to be made.
    [[nodiscard]] bool IsDeferred(int level) const;

    // The entry at `level`, or the empty LevelPicture (with an error line) when there is none. A deferred
    // entry is made once and kept; when that fails, the error is logged and the entry stays empty.
    [[nodiscard]] Quillory::Base::LevelPicture GetLevelPicture(int level);

private:
    std::vector<Decoder> decoders;  // by level; empty where the entry is already made
};
