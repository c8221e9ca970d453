#pragma once
// How far the page font (DejaVu Sans, the type pages are drawn in) moves on after each
// character, so that the drawing model, which has no windowing program to ask, measures a
// name about as wide as it is drawn.

namespace drawing {

// The advance of the character whose UTF-8 sequence starts with `lead`, as a fraction of the
// character size: the font's own for printable ASCII, a wide letter's for any other.
double FontAdvance(unsigned char lead);

}  // namespace drawing
