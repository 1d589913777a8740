#include "content/LevelFactory.h"

#include <iterator>
#include <string>

#include "framework/tools/Extend.h"

using QUARN::Util::Tools::Extend;
using Quillory::Base::LevelData;

void LevelFactory::Prefetch(int level) {
    if (levelPictureCollection) levelPictureCollection->Prefetch(level);
}

LevelData LevelFactory::GetLevelData(int level) {
    // The path catalogue's length is the number of catalogue levels.
    const int count = levelPathCollection ? levelPathCollection->LevelCount() : 0;
    if (level < 0 || level >= count) {
        Extend::Error("Get level data error: " + std::to_string(level) +
                      " not right, min level is 0, max level is " + std::to_string(count));
        return {};
    }
    if (auto cached = LevelDataMap.find(level); cached != LevelDataMap.end()) {
        if (!levelPictureCollection || !levelPictureCollection->IsDeferred(level)) {
            // Kept as recent; a missing picture was said once, when the entry was made, and stays empty.
            if (levelPictureCollection) levelPictureCollection->MarkRecent(level);
            return cached->second;
        }
        LevelDataMap.erase(cached);  // its pictures were let go: make them again
    }

    // Paths first: a level read from its file is read there, and one that cannot be read (reported there)
    // has no pictures to decode. It is left uncached, so it is not half-made.
    Quillory::Base::PathArray paths = levelPathCollection->GetPath(level);
    if (!paths) return {};
    Quillory::Base::LevelPicture picture = levelPictureCollection
                                               ? levelPictureCollection->GetLevelPicture(level)
                                               : Quillory::Base::LevelPicture{};
    LevelData data(std::move(picture), std::move(paths));
    LevelDataMap.emplace(level, data);
    // Entries whose pictures were let go would hold them alive: drop them.
    if (levelPictureCollection)
        for (auto it = LevelDataMap.begin(); it != LevelDataMap.end();)
            it = levelPictureCollection->IsDeferred(it->first) ? LevelDataMap.erase(it) : std::next(it);
    return data;
}

void LevelFactory::ResetMap() {
    if (levelPathCollection) levelPathCollection->ResetMap();
}
