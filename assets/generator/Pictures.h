#pragma once
#include <cairo.h>

#include "Level.h"
#include "Palette.h"

namespace levelart {

// Each picture is a new 1024 px ARGB surface; the caller destroys it.
// The finished illustration: coloured regions with dark outlines on white paper.
cairo_surface_t* RenderColorful(const LevelArt& level, const Palette& palette);
// The same drawing as outlines only, the sheet the player colours in.
cairo_surface_t* RenderGrey(const LevelArt& level);
// A light, mostly clear glossy sheen laid over the sheet; `variant` shifts its bands a little.
cairo_surface_t* RenderFilm(int variant);

}  // namespace levelart
