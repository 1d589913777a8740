#pragma once
#include <cairo.h>

namespace uiart {

// The retry button's icon: a round arrow, white with a soft shadow, as the other button icons.
void IconRetry(cairo_t* cr, int w, int h);
// The first level's teaching hand: a white glove pointing up, its fingertip at the top, a third from the
// left (the sprite's pivot in the layout).
void Hand(cairo_t* cr, int w, int h);

}  // namespace uiart
