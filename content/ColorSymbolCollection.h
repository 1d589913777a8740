#pragma once
#include <array>
#include <filesystem>

#include "content/PenColor.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

// One badge picture per pen colour, each a distinct shape, for players who match pens to regions by shape
// rather than by colour: <folder>/<colour name>.png. A picture is decoded the first time it is asked for, so
// start-up does not wait for them; one that is missing or broken is logged once and reads as none.
class ColorSymbolCollection {
public:
    void SetFolder(const std::filesystem::path& folder, engine::Log* log);

    // The badge of `color`, or null (Transparent has none).
    [[nodiscard]] engine::TexturePtr GetSymbol(PenColor color);

private:
    std::filesystem::path folder;
    engine::Log* log = nullptr;
    std::array<engine::TexturePtr, PenColorCount> symbols{};
    std::array<bool, PenColorCount> tried{};
};
