/*
 * Draws pictures for checking levels by eye, using cairo: the paint the pens leave, the spots
 * where a pen can be dropped, and a captioned grid of scaled-down pictures saved as a PNG.
 * RenderPainted and RenderDropSpots each copy the grey picture to a new surface, draw over it in
 * sheet units and return it for the caller to destroy. WriteContactSheet only borrows the surfaces
 * in its rows. KeepLines works on raw bytes, so the grey picture must be kPicturePx on each side
 * with four bytes a pixel.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <stdexcept>

#include "Geometry.h"
#include "PngFile.h"

namespace levelart {

namespace {

constexpr int kCell = 256;
constexpr int kGap = 12;
constexpr int kTitle = 30;
constexpr int kFilmCell = 2;

}  // namespace

namespace {

int Luma(const unsigned char* px) {
    // The weights add up to 256, so after the shift white stays 255.
    return (px[2] * 77 + px[1] * 150 + px[0] * 29) >> 8;  // cairo keeps pixels as B, G, R, A
}

// Lays the grey picture's line work back over the paint, as the game's sheet does: the darker a texel of
// the outline, the more of its own tone shows over whatever was painted there.
void KeepLines(cairo_surface_t* painted, cairo_surface_t* grey) {
    // cairo must finish its pending drawing before the bytes are read or written directly.
    cairo_surface_flush(painted);
    cairo_surface_flush(grey);
    const unsigned char* lines = cairo_image_surface_get_data(grey);
    unsigned char* out = cairo_image_surface_get_data(painted);
    // One stride serves both surfaces, which holds because they share width and pixel size.
    const int stride = cairo_image_surface_get_stride(grey);
    int paper = 0, ink = 255;
    for (int y = 0; y < kPicturePx; ++y)
        for (int x = 0; x < kPicturePx; ++x) {
            const int l = Luma(lines + y * stride + x * 4);
            paper = std::max(paper, l);
            ink = std::min(ink, l);
        }
    // A nearly flat picture has no line work to keep, and stopping here also keeps the divisor
    // below from being zero.
    if (paper - ink < 16) return;
    for (int y = 0; y < kPicturePx; ++y)
        for (int x = 0; x < kPicturePx; ++x) {
            const unsigned char* line = lines + y * stride + x * 4;
            unsigned char* px = out + y * stride + x * 4;
            // How much ink covers this texel, from 0 for the lightest tone to 255 for the darkest.
            // With paper 240 and ink 40, a luma of 140 gives 100 * 255 / 200 = 127.
            const int cover = std::min(255, (paper - Luma(line)) * 255 / (paper - ink));
            if (cover == 0) continue;
            for (int c = 0; c < 3; ++c) {
                // Takes the paper back out of the blended texel to get the ink's own tone. In the
                // same example a channel of 140 gives 240 - 100 * 255 / 127 = 40, the full ink
                // tone. The clamp catches coloured texels, whose channels can lie far from their
                // luma.
                const int tone = std::clamp(paper + (line[c] - paper) * 255 / cover, 0, 255);
                px[c] = static_cast<unsigned char>((px[c] * (255 - cover) + tone * cover + 127) / 255);
            }
        }
    // Tells cairo that the pixels changed behind its back.
    cairo_surface_mark_dirty(painted);
}

}  // namespace

cairo_surface_t* RenderPainted(cairo_surface_t* grey, const std::vector<PenPath>& paths,
                               const Palette& palette, double radius) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPicturePx, kPicturePx);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_surface(cr, grey, 0, 0);
    cairo_paint(cr);
    // Comes after the grey picture is painted, so that copy is made pixel for pixel and only the
    // strokes use sheet units.
    UseSheetUnits(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const PenPath& path : paths) {
        const Rgb paint = palette.Paint(path.color);
        for (const Polyline& stroke : path.strokes) {
            cairo_new_path(cr);
            // With no current point, cairo_line_to acts as a move, so the first point needs no
            // case of its own.
            for (const Vec2& p : stroke) cairo_line_to(cr, p.x, p.y);
            cairo_set_source_rgb(cr, paint.r, paint.g, paint.b);
            cairo_set_line_width(cr, 2 * radius);
            // Keeps the path so that the centre line can be drawn along it.
            cairo_stroke_preserve(cr);
            // A faint centre line shows where the pen travels.
            cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
            StrokePx(cr, 2);
        }
    }
    cairo_destroy(cr);
    // Has to follow the last stroke, or later paint would hide the restored lines.
    KeepLines(surface, grey);
    return surface;
}

cairo_surface_t* RenderDropSpots(cairo_surface_t* grey, const std::vector<PenPath>& paths,
                                 const std::vector<Reach>& reach, const Palette& palette) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPicturePx, kPicturePx);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_surface(cr, grey, 0, 0);
    cairo_paint(cr);
    UseSheetUnits(cr);
    // reach[p] belongs to paths[p]; the loop ends with the shorter list.
    for (size_t p = 0; p < paths.size() && p < reach.size(); ++p) {
        const Rgb paint = palette.Paint(paths[p].color);
        cairo_new_path(cr);
        for (const Vec2& spot : reach[p].spots) {
            // Without a new sub-path cairo would join each circle to the one before with a
            // straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, spot.x, spot.y, kComfortUnits - kPickUnits, 0, 2 * 3.14159265358979);
        }
        // All circles run the same way round, so the winding rule fills their union in one go.
        // Overlaps get no holes and no second coat of the translucent colour.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_set_source_rgba(cr, paint.r, paint.g, paint.b, 0.8);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return surface;
}

void WriteContactSheet(const std::string& path, const std::vector<std::string>& columns,
                       const std::vector<ContactRow>& rows) {
    // Four columns give 4 * 268 + 12 = 1084 pixels. Three rows of 298 below the captions give 30 +
    // 12 + 894 = 936.
    const int width = int(columns.size()) * (kCell + kGap) + kGap;
    const int rowHeight = kTitle + kCell + kGap;
    const int height = kTitle + kGap + int(rows.size()) * rowHeight;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.925, 0.933, 0.949);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 15);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.42);
    for (size_t c = 0; c < columns.size(); ++c) {
        cairo_move_to(cr, kGap + double(c) * (kCell + kGap), kTitle - 6);
        cairo_show_text(cr, columns[c].c_str());
    }
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 17);
    for (size_t r = 0; r < rows.size(); ++r) {
        const double top = kTitle + kGap + double(r) * rowHeight;
        cairo_set_source_rgb(cr, 0.17, 0.17, 0.23);
        cairo_move_to(cr, kGap, top + kTitle - 9);
        cairo_show_text(cr, rows[r].title.c_str());
        // The width allows only for captioned columns, so cells beyond them are skipped; a shorter
        // row leaves background.
        for (size_t c = 0; c < rows[r].cells.size() && c < columns.size(); ++c) {
            const double left = kGap + double(c) * (kCell + kGap);
            // The clip, the shift and the scale belong to this cell alone, and the restore undoes
            // them for the next.
            cairo_save(cr);
            cairo_rectangle(cr, left, top + kTitle, kCell, kCell);
            cairo_clip(cr);
            if (c == kFilmCell) {
                cairo_set_source_rgb(cr, 0.5, 0.5, 0.52);
                cairo_paint(cr);
            }
            cairo_translate(cr, left, top + kTitle);
            cairo_scale(cr, double(kCell) / kPicturePx, double(kCell) / kPicturePx);
            cairo_set_source_surface(cr, rows[r].cells[c], 0, 0);
            // Applies to the current source pattern, so it must follow cairo_set_source_surface,
            // which makes a new one.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
    cairo_destroy(cr);
    // The surface is a plain pointer, so it is released by hand on failure too before the
    // exception goes on.
    try {
        SaveRgbaPng(surface, path);
    } catch (...) {
        cairo_surface_destroy(surface);
        throw;
    }
    cairo_surface_destroy(surface);
}

}  // namespace levelart
