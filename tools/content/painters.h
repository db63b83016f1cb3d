// Painters draw one frame of a picture sheet. Each sheet has its own painter; painters live in
// one file per group of pictures that share a look (paint_*.cpp), each listing its sheets.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace content {

// Straight (not premultiplied) alpha.
struct Rgba {
  uint8_t r, g, b, a;
};

// One frame's cell inside a sheet's pixel rows: RGBA8, `stride` bytes from one row to the next.
// Drawing is clipped to the cell, so painters may draw past its edges.
struct FrameCanvas {
  uint8_t* pixels;
  int width;
  int height;
  int stride;

  void FillRect(int x, int y, int w, int h, Rgba colour) const;
};

struct FrameInfo {
  std::string_view sheetName;  // the file name without folder and extension, e.g. "erize1"
  int sheetIndex;              // position in the catalogue's sheet table
  int frame;
};

using Painter = void (*)(const FrameInfo& info, const FrameCanvas& canvas);

struct SheetPainter {
  const char* file;  // as in the catalogue: "aaabbb/erize1.png"
  Painter painter;
};

// The groups, each in its own paint_*.cpp.
std::span<const SheetPainter> CharacterPainters();  // Erize, Shiruco, Crleo as walkers
std::span<const SheetPainter> CreaturePainters();   // the field's enemies
std::span<const SheetPainter> ThingPainters();      // items, keys and the battle's shots
std::span<const SheetPainter> TilePainters();       // the field's and the rooms' tiles
std::span<const SheetPainter> TitlePainters();      // title, music box and game over
std::span<const SheetPainter> StoryPainters();      // portraits, cut-ins, ending
std::span<const SheetPainter> LetteringPainters();  // words, numbers and gauges

// The painter of a catalogue sheet ("aaabbb/erize1.png"); nullptr for any other name.
Painter PainterFor(std::string_view sheetFile);

}  // namespace content
