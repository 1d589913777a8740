#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "LevelWriter.h"
#include "Palette.h"
#include "Reachability.h"

namespace levelart {

// The grey sheet as it looks once every pen has run its path, in the order given: a check that the paint
// reads as the picture.
cairo_surface_t* RenderPainted(cairo_surface_t* grey, const std::vector<PenPath>& paths,
                               const Palette& palette, double radius);

// The grey sheet with, in each pen's colour, where holding that pen drops it on its own path even a
// finger's slip (kComfortUnits - kPickUnits) away.
cairo_surface_t* RenderDropSpots(cairo_surface_t* grey, const std::vector<PenPath>& paths,
                                 const std::vector<Reach>& reach, const Palette& palette);

struct ContactRow {
    std::string title;
    std::vector<cairo_surface_t*> cells;  // colourful, grey, film, then the painted sheets
};

// A row of column captions, then one row per level, each picture scaled down side by side; the film
// (third column) is shown over mid grey.
void WriteContactSheet(const std::string& path, const std::vector<std::string>& columns,
                       const std::vector<ContactRow>& rows);

}  // namespace levelart
