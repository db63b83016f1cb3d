/*
 * Paints one canvas with shapes and repeating textures, taking its variety from a hash of position
 * and seed instead of a random generator. The textures pick tones, speckles and tufts through Hash
 * or Chance and write through Plot, or through PlotWrapped where a mark may cross an edge. Each
 * call paints over what is already there, so base coats come before details. OutlineDrawn reads
 * the canvas back, so it has to follow the object it rings.
 */
#include "tools/content/tiles_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/content/palette.h"
#include "tools/content/scatter.h"

namespace content::tiles {

// The unsigned casts let the products wrap modulo 2^32, so negative coordinates are valid input.
// Each argument has its own multiplier, so (1, 2) and (2, 1) feed different bits to MixBits.
uint32_t Hash(int x, int y, int seed) {
  return MixBits(static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 static_cast<uint32_t>(seed) * 0xcb1ab31fu);
}

// A perMille of 0 picks nothing and 1000 picks everything. With one seed, every position picked at
// a low perMille is also picked at a higher one, so patterns meant to be unrelated need different
// seeds.
bool Chance(int x, int y, int seed, int perMille) {
  return static_cast<int>(Hash(x, y, seed) % 1000) < perMille;
}

// The amount must lie between 0 and 1, because the result is narrowed to a byte without clamping.
// From 200 to 100 at 0.25 gives 175.
Rgba Mix(Rgba from, Rgba to, double amount) {
  auto channel = [amount](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * amount));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
          channel(from.a, to.a)};
}

void Plot(const FrameCanvas& canvas, int x, int y, Rgba colour) {
  canvas.FillRect(x, y, 1, 1, colour);
}

// A C++ remainder keeps the sign of the dividend, hence the second step: on a width of 32, x = -1
// gives -1, then 31, while x = 33 gives 1.
void PlotWrapped(const FrameCanvas& canvas, int x, int y, Rgba colour) {
  const int wrappedX = ((x % canvas.width) + canvas.width) % canvas.width;
  const int wrappedY = ((y % canvas.height) + canvas.height) % canvas.height;
  Plot(canvas, wrappedX, wrappedY, colour);
}

// A position outside the canvas reads as fully transparent. The stride counts bytes, not pixels.
Rgba PixelAt(const FrameCanvas& canvas, int x, int y) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return {0, 0, 0, 0};
  const uint8_t* pixel = canvas.pixels + y * canvas.stride + x * 4;
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

namespace {

// Where (x, y) lies in the ellipse: below 1 inside, measured through the pixel's centre.
double EllipseDistance(int x, int y, double cx, double cy, double rx, double ry) {
  // The radii are divisors, so they must not be zero.
  const double dx = (x + 0.5 - cx) / rx;
  const double dy = (y + 0.5 - cy) / ry;
  return dx * dx + dy * dy;
}

}  // namespace

void FillEllipse(const FrameCanvas& canvas, double cx, double cy, double rx, double ry,
                 Rgba colour) {
  // The casts cut towards zero, so the box is a pixel wider on each side and the distance test
  // makes the real choice.
  for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
    for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
      if (EllipseDistance(x, y, cx, cy, rx, ry) < 1.0) Plot(canvas, x, y, colour);
    }
  }
}

void LitBlob(const FrameCanvas& canvas, double cx, double cy, double rx, double ry,
             const Ramp& ramp, int seed) {
  // The light falls from the top left, so the shade follows the distance from a point up there.
  const double lightX = cx - rx * 0.45;
  const double lightY = cy - ry * 0.45;
  for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
    for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
      if (EllipseDistance(x, y, cx, cy, rx, ry) >= 1.0) continue;
      // Measured in radii: about 0.64 at the centre and at most about 1.64 at the bottom right.
      const double lit = std::hypot((x + 0.5 - lightX) / rx, (y + 0.5 - lightY) / ry);
      // Adds 0 to 0.396, which frays the borders between tones. A centre pixel at 0.64 stays mid
      // until the jitter reaches about 0.36, then turns dark.
      const double jitter = (Hash(x, y, seed) % 100) / 250.0;
      const double shade = lit + jitter;
      Rgba colour = shade < 0.55   ? ramp.light
                    : shade < 1.0  ? ramp.mid
                    : shade < 1.35 ? ramp.dark
                                   : ramp.deep;
      Plot(canvas, x, y, colour);
    }
  }
}

void BevelBox(const FrameCanvas& canvas, int x, int y, int w, int h, const Ramp& ramp) {
  canvas.FillRect(x, y, w, h, ramp.mid);
  canvas.FillRect(x, y, w, 1, ramp.light);
  canvas.FillRect(x, y, 1, h, ramp.light);
  // The dark edges go on last, so they own the bottom left and top right corners.
  canvas.FillRect(x, y + h - 1, w, 1, ramp.dark);
  canvas.FillRect(x + w - 1, y, 1, h, ramp.dark);
}

void Speckle(const FrameCanvas& canvas, int x, int y, int w, int h, Rgba colour, int perMille,
             int seed) {
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) {
      if (Chance(column, row, seed, perMille)) Plot(canvas, column, row, colour);
    }
  }
}

void OutlineDrawn(const FrameCanvas& canvas, Rgba outline) {
  // The mask is taken before any outline is plotted. Testing the live canvas would count fresh
  // outline pixels as drawn, and the ring would spread right and down.
  std::vector<bool> drawn(canvas.width * canvas.height);
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      drawn[y * canvas.width + x] = PixelAt(canvas, x, y).a != 0;
    }
  }
  auto isDrawn = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < canvas.width && y < canvas.height && drawn[y * canvas.width + x];
  };
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (isDrawn(x, y)) continue;
      if (isDrawn(x - 1, y) || isDrawn(x + 1, y) || isDrawn(x, y - 1) || isDrawn(x, y + 1)) {
        Plot(canvas, x, y, outline);
      }
    }
  }
}

void Bricks(const FrameCanvas& canvas, const Ramp& ramp, Rgba mortar, int brickWidth,
            int brickHeight, int seed) {
  canvas.FillRect(0, 0, canvas.width, canvas.height, mortar);
  for (int course = 0; course * brickHeight < canvas.height; ++course) {
    // The half-brick shift carries on between stacked copies of the tile only if the number of
    // courses is even.
    const int shift = course % 2 == 0 ? 0 : brickWidth / 2;
    // When brickWidth divides the canvas width, the first brick of a course wraps onto the same
    // pixels as the last one, which is painted later and so sets the tone.
    for (int left = -brickWidth; left < canvas.width; left += brickWidth) {
      const int x = left + shift;
      const int y = course * brickHeight;
      // Bricks are laid on the wrapped grid, so the brick cut by the right edge reappears on
      // the left and neighbouring tiles join.
      const uint32_t pick = Hash((x + brickWidth) / brickWidth, course, seed) % 6;
      const Rgba face = pick == 0 ? ramp.light : pick == 5 ? ramp.dark : ramp.mid;
      // One row and one column of each brick stay unpainted and show the mortar: a 16 x 8 brick
      // paints 15 x 7 pixels.
      for (int row = 0; row < brickHeight - 1; ++row) {
        for (int column = 0; column < brickWidth - 1; ++column) {
          Rgba colour = face;
          if (row == 0 || column == 0) colour = Mix(face, ramp.light, 0.6);
          if (row == brickHeight - 2) colour = ramp.dark;
          if (column == brickWidth - 2 && row > 0) colour = ramp.dark;
          PlotWrapped(canvas, x + column, y + row, colour);
        }
      }
    }
  }
  Speckle(canvas, 0, 0, canvas.width, canvas.height, ramp.deep, 25, seed + 1);
}

void FloorTiles(const FrameCanvas& canvas, Rgba face, Rgba second, Rgba grout, int size, int seed) {
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      // Copies keep the checker going only if an even number of tiles fits across and down; a size
      // of 32 on a 32-pixel canvas shows the first colour alone.
      const bool odd = (x / size + y / size) % 2 == 1;
      Rgba colour = odd ? second : face;
      // Each tile catches the light on its top and left edges; the grout runs below and right.
      if (x % size == size - 1 || y % size == size - 1) {
        // Grout is tested before the lit edges, so with a size of 16 the pixel (0, 15) is grout,
        // not highlight.
        colour = grout;
      } else if (x % size == 0 || y % size == 0) {
        colour = Mix(colour, palette::WHITE, 0.25);
      }
      Plot(canvas, x, y, colour);
    }
  }
  Speckle(canvas, 0, 0, canvas.width, canvas.height, Mix(face, grout, 0.5), 30, seed);
}

void Grass(const FrameCanvas& canvas, const Ramp& ramp, int seed) {
  canvas.FillRect(0, 0, canvas.width, canvas.height, ramp.mid);
  Speckle(canvas, 0, 0, canvas.width, canvas.height, Mix(ramp.mid, ramp.dark, 0.5), 140, seed);
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      // A tuft: a dark root with two light blades leaning out of it.
      if (!Chance(x, y, seed + 1, 22)) continue;
      // The tufts use seed + 1 because, with the speckle's own seed, every root (below 22) would
      // fall on a speckled pixel (below 140). A root in row 0 puts its blades in rows 31 and 30 of
      // a 32-pixel canvas.
      PlotWrapped(canvas, x, y, ramp.dark);
      PlotWrapped(canvas, x - 1, y - 1, ramp.light);
      PlotWrapped(canvas, x + 1, y - 1, ramp.light);
      PlotWrapped(canvas, x, y - 2, ramp.light);
    }
  }
}

void Weave(const FrameCanvas& canvas, Rgba base, Rgba shade) {
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      // Halving the coordinates makes the checks 2 x 2 pixels, so the pattern repeats every 4.
      Plot(canvas, x, y, (x / 2 + y / 2) % 2 == 0 ? base : Mix(base, shade, 0.35));
    }
  }
}

}  // namespace content::tiles
