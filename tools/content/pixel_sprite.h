// Pixel-art sprites drawn from readable text maps, one source file per character or tile set
// under tools/content/sprites/:
//
//   # A comment line starts with '#'.
//   colours                 the key: one character, then a palette colour's name
//     .  none
//     o  outline
//     h  honey
//   sprite down_0 32x32     a sprite's name and size (32x32 when left out), then one row of
//   ....oooo....            key characters per pixel row
//
// A later `colours` block adds keys or changes them for the sprites after it. Painters compose
// sprites in layers: a body, then the parts worn over it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/painters.h"

namespace content {

struct Sprite {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // row after row

  Rgba At(int x, int y) const { return pixels[y * width + x]; }
};

class SpriteBook {
 public:
  // Throws std::runtime_error naming the line of the first mistake.
  static SpriteBook Parse(std::string_view text);

  bool Has(std::string_view name) const;
  // Throws std::out_of_range naming a sprite that is not in the book.
  const Sprite& Get(std::string_view name) const;

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
};

// The book in tools/content/sprites/FILE (e.g. "erize.sprite"), parsed once. Throws
// std::runtime_error when there is no such file or it does not parse.
const SpriteBook& SpriteSource(std::string_view file);

enum class Mirror { None, Horizontal };

// Draws `sprite` with its top left at (x, y), blending over what is in the cell, optionally
// mirrored left to right (a walker facing left is the one facing right, mirrored).
void DrawSprite(const FrameCanvas& canvas, const Sprite& sprite, int x, int y,
                Mirror mirror = Mirror::None);

}  // namespace content
