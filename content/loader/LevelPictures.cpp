#include "content/loader/LevelPictures.h"

#include "content/loader/ContentError.h"
#include "content/loader/ImageFile.h"

namespace {

engine::SpritePtr LoadSprite(const std::filesystem::path& file, const std::string& levelFile,
                             const std::string& field) {
    std::string error;
    engine::TexturePtr texture = LoadPng(file, &error);
    if (!texture) throw ContentError(levelFile, field, file.string() + " " + error);
    return engine::Sprite::Whole(std::move(texture), PicturePixelsPerUnit, {0.5f, 0.5f});
}

}  // namespace

Quillory::Base::LevelPicture LoadLevelPictures(const LevelSource& level, const std::string& levelFile) {
    return {LoadSprite(level.colorful, levelFile, "pictures.colorful"),
            LoadSprite(level.grey, levelFile, "pictures.grey"),
            LoadSprite(level.transparent, levelFile, "pictures.transparent")};
}
