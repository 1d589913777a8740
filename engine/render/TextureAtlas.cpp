#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// The alpha-weighted mean of the source texels a destination texel covers, by covered area: colour from
// transparent texels (often black) does not darken an edge.
void Resample(const Texture& image, const IntRect& from, const TexelRows& to) {
    const IntRect& out = to.Rect();
    const double sx = static_cast<double>(from.w) / out.w, sy = static_cast<double>(from.h) / out.h;
    for (int y = 0; y < out.h; ++y) {
        const std::span<std::uint8_t> row = to.Row(y);
        const double y0 = y * sy, y1 = y0 + sy;
        for (int x = 0; x < out.w; ++x) {
            const double x0 = x * sx, x1 = x0 + sx;
            double sum[4] = {0, 0, 0, 0}, weight = 0;
            for (int v = static_cast<int>(y0); v < std::min(static_cast<int>(std::ceil(y1)), from.h); ++v) {
                const double wy = std::min(y1, v + 1.0) - std::max(y0, static_cast<double>(v));
                const std::uint8_t* src = image.Row(from.y + v).data() + static_cast<std::size_t>(from.x) * 4;
                for (int u = static_cast<int>(x0); u < std::min(static_cast<int>(std::ceil(x1)), from.w);
                     ++u) {
                    const double w = wy * (std::min(x1, u + 1.0) - std::max(x0, static_cast<double>(u)));
                    const std::uint8_t* p = src + static_cast<std::size_t>(u) * 4;
                    const double a = w * p[3];
                    sum[0] += a * p[0];
                    sum[1] += a * p[1];
                    sum[2] += a * p[2];
                    sum[3] += a;
                    weight += w;
                }
            }
            std::uint8_t* texel = row.data() + static_cast<std::size_t>(x) * 4;
            for (int c = 0; c < 3; ++c)
                texel[c] = static_cast<std::uint8_t>(sum[3] > 0 ? std::lround(sum[c] / sum[3]) : 0);
            texel[3] = static_cast<std::uint8_t>(weight > 0 ? std::lround(sum[3] / weight) : 0);
        }
    }
}

// Repeats the entry's outermost texels outward over its padding (corners take the corner texel).
void Extrude(Texture& page, const IntRect& entry, int padding) {
    const IntRect area{entry.x - padding, entry.y - padding, entry.w + 2 * padding, entry.h + 2 * padding};
    const TexelRows rows = page.Write(area);
    const IntRect& box = rows.Rect();  // clipped to the page
    const int left = entry.x - box.x, bottom = entry.y - box.y;
    for (int y = 0; y < box.h; ++y) {
        const int inside = std::clamp(y, bottom, bottom + entry.h - 1);
        const std::span<std::uint8_t> row = rows.Row(y);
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
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (const auto rect = packers[i].Insert(w, h)) return {pages[i], *rect};
    AtlasPacker packer(pageWidth, pageHeight, padding);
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
    Extrude(*entry.page, entry.rect, padding);
    return entry;
}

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
