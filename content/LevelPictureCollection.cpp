#include "content/LevelPictureCollection.h"

#include <string>

#include "framework/tools/Extend.h"

using QUARN::Util::Tools::Extend;

Quillory::Base::LevelPicture LevelPictureCollection::GetLevelPicture(int level) const {
    if (level >= 0 && level < static_cast<int>(LevelPictures.size()))
        return LevelPictures[static_cast<std::size_t>(level)];
    Extend::Error("picture at " + std::to_string(level) + " not found: Replace return default");
    return {};
}
