#include "content/LevelFactory.h"

#include <string>

#include "framework/tools/Extend.h"

using QUARN::Util::Tools::Extend;
using Quillory::Base::LevelData;

LevelData LevelFactory::GetLevelData(int level) {
    // The path catalogue's length is the number of catalogue levels.
    const int count = levelPathCollection ? levelPathCollection->LevelCount() : 0;
    if (level < 0 || level >= count) {
        Extend::Error("Get level data error: " + std::to_string(level) +
                      " not right, min level is 0, max level is " + std::to_string(count));
        return {};
    }
    if (auto cached = LevelDataMap.find(level); cached != LevelDataMap.end()) return cached->second;

    Quillory::Base::LevelPicture picture = levelPictureCollection
                                               ? levelPictureCollection->GetLevelPicture(level)
                                               : Quillory::Base::LevelPicture{};
    Quillory::Base::PathArray paths = levelPathCollection->GetPath(level);
    // Paths that could not be built were reported there; leave the level uncached so it is not half-made.
    if (!paths) return {};
    LevelData data(std::move(picture), std::move(paths));
    LevelDataMap.emplace(level, data);
    return data;
}

void LevelFactory::ResetMap() {
    if (levelPathCollection) levelPathCollection->ResetMap();
}
