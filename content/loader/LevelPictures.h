#pragma once
#include <filesystem>
#include <string>

#include "content/base/LevelPicture.h"
#include "content/loader/LevelFile.h"

inline constexpr float PicturePixelsPerUnit = 100.0f;

// A level's three picture files, checked but not yet decoded.
struct LevelPictureFiles {
    std::string levelFile;  // named in errors
    std::filesystem::path colorful, grey, transparent;
};

// Checks the three pictures from their headers alone (see ReadPngHeader), so bad files are reported at load
// without paying for decoding; the three must be of one size. Throws ContentError naming `levelFile` and the
// picture's field.
[[nodiscard]] LevelPictureFiles CheckLevelPictures(const LevelSource& level, const std::string& levelFile);

// How many times a picture of width × height can be halved with its larger side still at least `shownSide`
// texels (0 when `shownSide` is 0 or less: kept as the file has it).
[[nodiscard]] int HalvingsToShownSide(int width, int height, int shownSide);

// Decodes the three pictures into whole-texture sprites with a centred pivot, each halved as often as
// HalvingsToShownSide allows for `shownSide` (the most pixels the sheet covers on screen; 0 keeps the files'
// size): texels beyond what the screen shows would only cost memory, here and in the driver. The sprites'
// pixels per unit shrink alike. Throws ContentError naming the level file and the picture's field.
[[nodiscard]] Quillory::Base::LevelPicture DecodeLevelPictures(const LevelPictureFiles& files,
                                                               int shownSide = 0);
