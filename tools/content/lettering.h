// Lettering laid out with Pango over Cairo in Comfortaa, the game's one typeface: the regular
// weight for body text, the bold one for titles. Only the font files the build names are
// visible, with fixed hinting and anti-aliasing, so the same text gives the same pixels on every
// machine that has the same font package.
#pragma once

#include <cairo.h>

#include <string_view>

#include "tools/content/palette.h"

namespace content {

enum class Weight { Body, Title };
enum class Align { Left, Centre, Right };

struct TextStyle {
  double size = 16;  // in pixels
  Weight weight = Weight::Body;
  Rgba colour = palette::INK;
  // A soft outline drawn under the letters; none when `outlineWidth` is 0.
  Rgba outline = palette::WHITE;
  double outlineWidth = 0;
  Align align = Align::Centre;
};

struct TextSize {
  double width;
  double height;
};

// `text` laid out `width` wide: '\n' breaks a line, longer lines wrap between words.
TextSize MeasureText(std::string_view text, double width, const TextStyle& style);

// Draws `text` laid out as MeasureText does, its top left at (x, y); returns its size.
TextSize DrawText(cairo_t* cr, std::string_view text, double x, double y, double width,
                  const TextStyle& style);

// Draws `text` centred vertically in the box (x, y, width, height), shrunk in half-pixel steps
// from `style.size` until it fits the box.
void DrawTextInBox(cairo_t* cr, std::string_view text, double x, double y, double width,
                   double height, TextStyle style);

}  // namespace content
