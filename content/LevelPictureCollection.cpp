#include "content/LevelPictureCollection.h"

#include <exception>
#include <string>

#include "framework/tools/Extend.h"

using QUARN::Util::Tools::Extend;

void LevelPictureCollection::AddDeferred(Decoder decode) {
    LevelPictures.emplace_back();
    decoders.resize(LevelPictures.size());
    decoders.back() = std::move(decode);
}

bool LevelPictureCollection::IsDeferred(int level) const {
    return level >= 0 && level < static_cast<int>(decoders.size()) &&
           decoders[static_cast<std::size_t>(level)] != nullptr;
}

Quillory::Base::LevelPicture LevelPictureCollection::GetLevelPicture(int level) {
    if (level < 0 || level >= static_cast<int>(LevelPictures.size())) {
        Extend::Error("picture at " + std::to_string(level) + " not found: Replace return default");
        return {};
    }
    const auto index = static_cast<std::size_t>(level);
    if (IsDeferred(level)) {
        // Taken out first: a picture that fails is reported once, not on every request.
        const Decoder decode = std::move(decoders[index]);
        decoders[index] = nullptr;
        try {
            LevelPictures[index] = decode();
        } catch (const std::exception& e) {
            Extend::Error(std::string(e.what()) + "; the level is shown without its pictures");
        }
    }
    return LevelPictures[index];
}
