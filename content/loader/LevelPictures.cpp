#include "content/loader/LevelPictures.h"

#include <algorithm>
#include <array>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "content/loader/ContentError.h"
#include "content/loader/ImageFile.h"
#include "engine/core/TaskLaunch.h"
#include "engine/render/TextureResample.h"

namespace {

struct PictureField {
    const char* name;
    std::filesystem::path LevelPictureFiles::*file;
};

constexpr std::array<PictureField, 3> pictureFields = {
    {{"pictures.colorful", &LevelPictureFiles::colorful},
     {"pictures.grey", &LevelPictureFiles::grey},
     {"pictures.transparent", &LevelPictureFiles::transparent}}};

engine::SpritePtr DecodeSprite(const LevelPictureFiles& files, const PictureField& field, int shownSide) {
    const std::filesystem::path& file = files.*field.file;
    std::string error;
    engine::TexturePtr texture = LoadPng(file, &error);
    if (!texture) throw ContentError(files.levelFile, field.name, file.string() + " " + error);
    const int halvings = HalvingsToShownSide(texture->Width(), texture->Height(), shownSide);
    for (int i = 0; i < halvings; ++i)  // one halving at a time takes the exact, quick path
        texture = engine::ScaledCopy(*texture, texture->Width() / 2, texture->Height() / 2);
    return engine::Sprite::Whole(std::move(texture), PicturePixelsPerUnit / static_cast<float>(1 << halvings),
                                 {0.5f, 0.5f});
}

}  // namespace

LevelPictureFiles CheckLevelPictures(const LevelSource& level, const std::string& levelFile) {
    LevelPictureFiles files{levelFile, level.colorful, level.grey, level.transparent};
    const auto size = [](const PngHeader& h) {
        return std::to_string(h.width) + "x" + std::to_string(h.height);
    };
    std::optional<PngHeader> first;
    for (const PictureField& field : pictureFields) {
        const std::filesystem::path& file = files.*field.file;
        std::string error;
        const std::optional<PngHeader> header = ReadPngHeader(file, &error);
        if (!header) throw ContentError(levelFile, field.name, file.string() + " " + error);
        // The three lie over each other on one sheet: the film and outline must cover the picture exactly.
        if (!first) {
            first = header;
        } else if (header->width != first->width || header->height != first->height) {
            const PictureField& firstField = pictureFields.front();
            throw ContentError(levelFile, field.name,
                               file.string() + " is " + size(*header) + " pixels, unlike " + firstField.name +
                                   " (" + (files.*firstField.file).string() + ", " + size(*first) + ")");
        }
    }
    return files;
}

int HalvingsToShownSide(int width, int height, int shownSide) {
    if (shownSide <= 0) return 0;
    int halvings = 0;
    // Halves only, so the three pictures stay texel for texel over each other.
    while (std::max(width, height) >> (halvings + 1) >= shownSide &&
           std::min(width, height) >> (halvings + 1) > 0)
        ++halvings;
    return halvings;
}

Quillory::Base::LevelPicture DecodeLevelPictures(const LevelPictureFiles& files, int shownSide) {
    // The three files side by side: the first level's are decoded before the first frame shows. Each
    // decode touches only its own file and texture.
    std::array<std::future<engine::SpritePtr>, 3> sprites;
    for (std::size_t i = 0; i < sprites.size(); ++i)
        sprites[i] = std::async(engine::TaskLaunch, DecodeSprite, std::cref(files),
                                std::cref(pictureFields[i]), shownSide);
    for (auto& sprite : sprites) sprite.wait();  // all done before a failure is passed on
    return {sprites[0].get(), sprites[1].get(), sprites[2].get()};
}
