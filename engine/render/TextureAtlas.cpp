/*
 * Copies pictures onto shared pages, opening a new page when no existing one has room. Adding
 * clips the source, settles the output size, finds a place, writes the texels by plain copy or by
 * resampling, and last spreads the edge texels into the padding. Pages and packers are parallel
 * lists: the packer at an index records what is taken on the page at that index, so both must grow
 * together.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/TextureResample.h"

namespace engine {

namespace {

// Repeats the entry's outermost texels outward over its padding (corners take the corner texel).
void Extrude(Texture& page, const IntRect& entry, int padding) {
    const IntRect area{entry.x - padding, entry.y - padding, entry.w + 2 * padding, entry.h + 2 * padding};
    const TexelRows rows = page.Write(area);
    const IntRect& box = rows.Rect();  // clipped to the page
    // Offsets of the entry inside the clipped box: an entry at x = 10 with padding 2 gives box.x =
    // 8 and left = 2, while one at x = 0 gives left = 0 and no left padding to fill.
    const int left = entry.x - box.x, bottom = entry.y - box.y;
    for (int y = 0; y < box.h; ++y) {
        const int inside = std::clamp(y, bottom, bottom + entry.h - 1);
        const std::span<std::uint8_t> row = rows.Row(y);
        // Padding rows copy the nearest entry row whole. Below the entry that row's own sides are
        // not filled yet, so the side loops must run after this copy; they also make the corners.
        if (inside != y) std::memcpy(row.data(), rows.Row(inside).data(), row.size());
        const std::uint8_t* first = row.data() + static_cast<std::size_t>(left) * 4;
        const std::uint8_t* last = first + static_cast<std::size_t>(entry.w - 1) * 4;
        for (int x = 0; x < left; ++x) std::memcpy(row.data() + static_cast<std::size_t>(x) * 4, first, 4);
        for (int x = left + entry.w; x < box.w; ++x)
            std::memcpy(row.data() + static_cast<std::size_t>(x) * 4, last, 4);
    }
}

}  // namespace

TextureAtlas::TextureAtlas(int pageWidth_, int pageHeight_, int padding_, std::string name_)
    : pageWidth(pageWidth_), pageHeight(pageHeight_), padding(padding_), name(std::move(name_)) {
    (void)AtlasPacker(pageWidth, pageHeight, padding);  // checks the sizes now, not on first use
}

AtlasEntry TextureAtlas::Place(int w, int h, const std::string& what) {
    // Earlier pages are tried first, so gaps left on them can still be filled by later, smaller
    // entries.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (const auto rect = packers[i].Insert(w, h)) return {pages[i], *rect};
    AtlasPacker packer(pageWidth, pageHeight, padding);
    // Checked before the page exists, so an oversized request leaves both lists as they were and
    // the dereference of Insert below has a rectangle.
    if (!packer.FitsEmpty(w, h))
        throw std::length_error(what + " (" + std::to_string(w) + " x " + std::to_string(h) +
                                ") is larger than a page of " + name + " (" + std::to_string(pageWidth) +
                                " x " + std::to_string(pageHeight) + " with " + std::to_string(padding) +
                                " texels of padding)");
    auto page = std::make_shared<Texture>(pageWidth, pageHeight);
    page->name = name + " " + std::to_string(pages.size());
    const IntRect rect = *packer.Insert(w, h);
    pages.push_back(page);
    packers.push_back(std::move(packer));
    return {page, rect};
}

AtlasEntry TextureAtlas::Add(const Texture& image, const IntRect& from, int w, int h) {
    // Sizes are compared with the clipped source, each axis on its own, and zero or less keeps the
    // source size: 100 x 40 asked for at 64 x 64 becomes 64 x 40.
    const IntRect source = from.Intersect({0, 0, image.Width(), image.Height()});
    if (source.Empty()) throw std::invalid_argument("nothing of " + image.name + " to put in " + name);
    // Only ever smaller: a larger copy would add texels and no detail.
    const int outW = w > 0 ? std::min(w, source.w) : source.w;
    const int outH = h > 0 ? std::min(h, source.h) : source.h;
    const AtlasEntry entry = Place(outW, outH, image.name.empty() ? "a picture" : image.name);
    {
        const TexelRows rows = entry.page->Write(entry.rect);
        if (outW == source.w && outH == source.h) {
            for (int y = 0; y < outH; ++y)
                std::memcpy(rows.Row(y).data(),
                            image.Row(source.y + y).data() + static_cast<std::size_t>(source.x) * 4,
                            static_cast<std::size_t>(outW) * 4);
        } else {
            Resample(image, source, rows);
        }
    }
    // Must follow the writing above, since it reads the entry's finished edge texels back from the
    // page.
    Extrude(*entry.page, entry.rect, padding);
    return entry;
}

// Only claims the space: no texels are written and the padding is not filled from the region's
// edges.
AtlasEntry TextureAtlas::Reserve(int w, int h) {
    return Place(w, h, "a reserved region");
}

bool TextureAtlas::Owns(const Texture* texture) const {
    return std::any_of(pages.begin(), pages.end(), [&](const TexturePtr& p) { return p.get() == texture; });
}

std::size_t TextureAtlas::Bytes() const {
    std::size_t bytes = 0;
    for (const TexturePtr& page : pages) bytes += page->SizeBytes();
    return bytes;
}

}  // namespace engine
