/*
 * Draws a level's layers as a coloured picture or a grey outline sheet, and separately makes a
 * translucent film of white sheen. Both pictures share one routine and differ only in their look,
 * so their outlines follow the same geometry. Layers are painted in list order, and within a layer
 * shapes come first, then gloss, then details. Each render returns a new surface that the caller
 * has to destroy.
 */
#include "Pictures.h"

namespace levelart {

namespace {

constexpr Rgb kInk{0x2b / 255.0, 0x2b / 255.0, 0x3a / 255.0};
constexpr Rgb kGuide{0x8a / 255.0, 0x8a / 255.0, 0x96 / 255.0};
constexpr Rgb kPaper{1, 1, 1};
constexpr double kOutlinePx = 6;

void SetColor(cairo_t* cr, Rgb c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// How one picture dresses the shared drawing.
struct Look {
    const Palette* palette = nullptr;  // null: fill every region with paper
    Rgb ink = kInk;
    bool gloss = false;
};

void DrawShape(cairo_t* cr, const Shape& shape, Rgb fill, Rgb ink) {
    cairo_save(cr);
    TraceShape(cr, shape);
    SetColor(cr, fill);
    // Preserving the path lets the outline reuse it. The outline comes second because its inner
    // half would otherwise vanish under the fill.
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    StrokePx(cr, kOutlinePx);
    if (shape.clip) {
        // The fill covered the inner half of the host's outline; draw it again.
        cairo_new_path(cr);
        shape.clip(cr);
        StrokePx(cr, kOutlinePx);
    }
    cairo_restore(cr);
}

void DrawDetail(cairo_t* cr, const Detail& detail, Rgb ink) {
    cairo_save(cr);
    if (detail.clip) {
        cairo_new_path(cr);
        detail.clip(cr);
        // A clip can only shrink within a saved state, so the restore at the end is what frees the
        // next detail from it.
        cairo_clip(cr);
    }
    cairo_new_path(cr);
    detail.path(cr);
    switch (detail.style) {
        case Detail::Style::Line:
            SetColor(cr, ink);
            StrokePx(cr, detail.widthPx);
            break;
        case Detail::Style::Dot:
            SetColor(cr, ink);
            cairo_fill(cr);
            break;
        case Detail::Style::Paper:
            SetColor(cr, kPaper);
            cairo_fill_preserve(cr);
            SetColor(cr, ink);
            StrokePx(cr, detail.widthPx);
            break;
    }
    cairo_restore(cr);
}

void DrawGloss(cairo_t* cr, const Gloss& gloss) {
    cairo_new_path(cr);
    gloss.path(cr);
    SetColor(cr, kPaper, gloss.alpha);
    // A positive width makes the highlight a line; zero or less fills its path as an area.
    if (gloss.widthPx > 0) {
        StrokePx(cr, gloss.widthPx);
    } else {
        cairo_fill(cr);
    }
}

cairo_surface_t* Render(const LevelArt& level, const Look& look) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPicturePx, kPicturePx);
    cairo_t* cr = cairo_create(surface);
    SetColor(cr, kPaper);
    cairo_paint(cr);
    UseSheetUnits(cr);
    for (const Layer& layer : level.layers) {
        // A layer without a colour draws none of its shapes, but its gloss and details still
        // appear.
        if (!layer.color.empty()) {
            const Rgb fill = look.palette ? look.palette->Paint(layer.color) : kPaper;
            for (const Shape& shape : layer.shapes) DrawShape(cr, shape, fill, look.ink);
        }
        if (look.gloss) {
            for (const Gloss& gloss : layer.gloss) DrawGloss(cr, gloss);
        }
        for (const Detail& detail : layer.details) DrawDetail(cr, detail, look.ink);
    }
    cairo_destroy(cr);
    return surface;
}

// A soft band of white across the picture, brightest along its middle line.
void SheenBand(cairo_t* cr, double offset, double width, double peakAlpha) {
    // The band runs from lower left to upper right; the gradient goes across it.
    const double cx = kPicturePx * 0.5 + offset;
    const double cy = kPicturePx * 0.5 + offset;
    // The fade reaches width pixels along both axes, so a width of 170 spans about 240 pixels to
    // each side. Cairo extends the end colours outwards, and their zero alpha leaves the rest of
    // the picture untouched.
    cairo_pattern_t* band = cairo_pattern_create_linear(cx - width, cy - width, cx + width, cy + width);
    cairo_pattern_add_color_stop_rgba(band, 0.0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(band, 0.35, 1, 1, 1, peakAlpha * 0.6);
    cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 1, peakAlpha);
    cairo_pattern_add_color_stop_rgba(band, 0.65, 1, 1, 1, peakAlpha * 0.6);
    cairo_pattern_add_color_stop_rgba(band, 1.0, 1, 1, 1, 0);
    cairo_set_source(cr, band);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this only gives up the local one.
    cairo_pattern_destroy(band);
}

}  // namespace

cairo_surface_t* RenderColorful(const LevelArt& level, const Palette& palette) {
    return Render(level, {&palette, kInk, true});
}

cairo_surface_t* RenderGrey(const LevelArt& level) {
    // With no palette every shape is filled with plain paper, leaving only the lines to see.
    return Render(level, {nullptr, kGuide, false});
}

cairo_surface_t* RenderFilm(int variant) {
    // A new image surface starts fully transparent, and no paper is painted here, so the film
    // stays see-through.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPicturePx, kPicturePx);
    cairo_t* cr = cairo_create(surface);
    // For variants from 0 up, the shift runs from -48 to 48 in steps of 12 and repeats after nine:
    // variant 0 gives -48, variant 1 gives -36.
    const double shift = ((variant * 37) % 9 - 4) * 12.0;
    // A faint even gloss, one broad band and a thin bright streak beside it.
    cairo_set_source_rgba(cr, 1, 1, 1, 6 / 255.0);
    cairo_paint(cr);
    SheenBand(cr, -190 + shift, 170, 34 / 255.0);
    SheenBand(cr, -20 + shift, 45, 30 / 255.0);
    // Subtracting the shift moves this band against the other two, so the spacing varies too:
    // variant 0 puts the offsets at -238, -68 and 308.
    SheenBand(cr, 260 - shift, 110, 18 / 255.0);
    cairo_destroy(cr);
    return surface;
}

}  // namespace levelart
