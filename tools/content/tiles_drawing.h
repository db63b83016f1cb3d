// Pixel-art drawing shared by the tile sheets: textures that repeat every 32 pixels so that a
// tile meets copies of itself without a seam, lit blobs for foliage, bevelled boxes for
// furniture, and the outline that makes an object stand out from the floor.
#pragma once

#include <cstdint>

#include "tools/content/painters.h"
#include "tools/content/palette.h"

namespace content::tiles {

// A well-mixed number from a position and a seed; the same on every machine and every run.
uint32_t Hash(int x, int y, int seed);

// True for roughly `perMille` out of 1000 positions.
bool Chance(int x, int y, int seed, int perMille);

Rgba Mix(Rgba from, Rgba to, double amount);

// One pixel; positions outside the cell wrap round, so that textures repeat without a seam.
void PlotWrapped(const FrameCanvas& canvas, int x, int y, Rgba colour);
// One pixel; positions outside the cell are dropped.
void Plot(const FrameCanvas& canvas, int x, int y, Rgba colour);
Rgba PixelAt(const FrameCanvas& canvas, int x, int y);

// A filled ellipse centred on (cx, cy).
void FillEllipse(const FrameCanvas& canvas, double cx, double cy, double rx, double ry,
                 Rgba colour);

// A round clump shaded from a bright top left to a deep bottom right, with a leafy speckle.
void LitBlob(const FrameCanvas& canvas, double cx, double cy, double rx, double ry,
             const Ramp& ramp, int seed);

// A box lit from the top left: bright top and left edges, dark bottom and right edges.
void BevelBox(const FrameCanvas& canvas, int x, int y, int w, int h, const Ramp& ramp);

// Scatters `colour` over about `perMille` of the rectangle's pixels.
void Speckle(const FrameCanvas& canvas, int x, int y, int w, int h, Rgba colour, int perMille,
             int seed);

// Every transparent pixel beside a drawn one (left, right, above or below) becomes `outline`.
void OutlineDrawn(const FrameCanvas& canvas, Rgba outline);

// Courses of bricks `brickWidth` x `brickHeight` (both dividing 32) over the whole cell, every
// other course shifted by half a brick, each brick bevelled and a little different in tone.
void Bricks(const FrameCanvas& canvas, const Ramp& ramp, Rgba mortar, int brickWidth,
            int brickHeight, int seed);

// A floor of square tiles `size` wide (dividing 32) with one-pixel grout lines.
void FloorTiles(const FrameCanvas& canvas, Rgba face, Rgba second, Rgba grout, int size, int seed);

// Grass: a base with light and dark blades; tufts wrap across the edges.
void Grass(const FrameCanvas& canvas, const Ramp& ramp, int seed);

// A woven pile: a fine two-tone checker in `base` and `shade`.
void Weave(const FrameCanvas& canvas, Rgba base, Rgba shade);

}  // namespace content::tiles
