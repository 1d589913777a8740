#pragma once
#include <string>
#include <vector>

#include "engine/render/AtlasPacker.h"
#include "engine/render/Texture.h"

namespace engine {

// Where an entry landed: its page and its texels there.
struct AtlasEntry {
    TexturePtr page;
    IntRect rect;
};

// Pages of one size that pictures are copied onto, several to a page. Each entry's edge texels are
// repeated into its padding, so linear filtering at its border reads the entry itself, never a neighbour.
// No mipmaps: entries are placed at the size they are shown at.
class TextureAtlas {
public:
    TextureAtlas(int pageWidth, int pageHeight, int padding, std::string name);

    // Copies `from` of `image` onto a page (a new one when no page has room), scaled down to w × h when
    // that is smaller (each texel the alpha-weighted mean of what it covers). Throws std::length_error
    // naming the picture when it does not fit on an empty page.
    AtlasEntry Add(const Texture& image, const IntRect& from, int w, int h);
    AtlasEntry Add(const Texture& image) { return Add(image, {0, 0, image.Width(), image.Height()}, 0, 0); }
    // A region w × h kept for its owner to write.
    AtlasEntry Reserve(int w, int h);

    [[nodiscard]] const std::vector<TexturePtr>& Pages() const { return pages; }
    [[nodiscard]] bool Owns(const Texture* texture) const;
    [[nodiscard]] std::size_t Bytes() const;

private:
    AtlasEntry Place(int w, int h, const std::string& what);

    int pageWidth, pageHeight, padding;
    std::string name;
    std::vector<TexturePtr> pages;
    std::vector<AtlasPacker> packers;  // one a page
};

}  // namespace engine
