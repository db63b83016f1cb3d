// A tiny 3 x 5 pixel font for labelling placeholder pictures: lower-case letters, digits, '_',
// '#' and '.'. Anything else draws as a blank cell.
#pragma once

#include <string_view>

namespace content {

constexpr int GLYPH_WIDTH = 3;
constexpr int GLYPH_HEIGHT = 5;
constexpr int GLYPH_ADVANCE = GLYPH_WIDTH + 1;

// Whether the glyph for `c` has its pixel at column `x`, row `y` set.
bool GlyphPixel(char c, int x, int y);

// Unscaled width of `text` in pixels, without the gap after the last glyph.
int TextWidth(std::string_view text);

}  // namespace content
