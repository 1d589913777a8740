#pragma once
#include <cairo.h>

namespace uiart {

// The sale's shapes and the tear ring, drawn at the size they show so they stay crisp. The white ones are
// tinted by the image colour.
// The tear ring: a band 30 pixels wide inside the square.
void Ring(cairo_t* cr, int w, int h);
// The price bubble's pointer: a triangle with its base along the top and its tip at the bottom centre.
void BubblePointer(cairo_t* cr, int w, int h);
// The sale's stars (socket and lit alike), point up, shaded toward their lower points.
void PlainStar(cairo_t* cr, int w, int h);
// The sale's pill buttons and boxes: a rounded box lighter at the top, with a darker lip along the bottom
// so it reads as pressable. Sliced; layouts scale its corners to the box's height.
void ShadedBox(cairo_t* cr, int w, int h);
// The price bubble: a plain rounded box, sliced.
void Bubble(cairo_t* cr, int w, int h);
// The item bag's card and its cells: a rounded card with a soft lip along its bottom, sliced.
void BagCard(cairo_t* cr, int w, int h);
void BagCell(cairo_t* cr, int w, int h);
// The gold coin that flies into the wallet after a sale: rim, bevel, shine and a raised bar.
void SaleCoin(cairo_t* cr, int w, int h);

}  // namespace uiart
