#include "content/loader/LevelPictures.h"

#include <array>

#include "content/loader/ContentError.h"
#include "content/loader/ImageFile.h"

namespace {

struct PictureField {
    const char* name;
    std::filesystem::path LevelPictureFiles::*file;
};

constexpr std::array<PictureField, 3> pictureFields = {{{"pictures.colorful", &LevelPictureFiles::colorful},
                                                        {"pictures.grey", &LevelPictureFiles::grey},
                                                        {"pictures.transparent", &LevelPictureFiles::transparent}}};

engine::SpritePtr DecodeSprite(const LevelPictureFiles& files, const PictureField& field) {
    const std::filesystem::path& file = files.*field.file;
    std::string error;
    engine::TexturePtr texture = LoadPng(file, &error);
    if (!texture) throw ContentError(files.levelFile, field.name, file.string() + " " + error);
    return engine::Sprite::Whole(std::move(texture), PicturePixelsPerUnit, {0.5f, 0.5f});
}

}  // namespace

LevelPictureFiles CheckLevelPictures(const LevelSource& level, const std::string& levelFile) {
    LevelPictureFiles files{levelFile, level.colorful, level.grey, level.transparent};
    for (const PictureField& field : pictureFields) {
        const std::filesystem::path& file = files.*field.file;
        std::string error;
        if (!ReadPngHeader(file, &error)) throw ContentError(levelFile, field.name, file.string() + " " + error);
    }
    return files;
}

Quillory::Base::LevelPicture DecodeLevelPictures(const LevelPictureFiles& files) {
    return {DecodeSprite(files, pictureFields[0]), DecodeSprite(files, pictureFields[1]),
            DecodeSprite(files, pictureFields[2])};
}
