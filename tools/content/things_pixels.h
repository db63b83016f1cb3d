// Pixel art for small items, critters, shots and the creatures too large or too changeable for
// a text map, drawn from shapes in code rather than typed maps: so nine keys can share one shape
// in nine colours, and a field item and its smaller heads-up icon come from the same drawing.
// Shapes are given in design units on a 32 x 32 grid and land on whole pixels through a placement
// (offset and scale); the one-pixel outline is added once the shape is finished.
#pragma once

#include <functional>
#include <span>

#include "tools/content/palette.h"
#include "tools/content/pixel_sprite.h"

namespace content {

// Where design units land: pixel = offset + unit * scale.
struct Placement {
  double x = 0;
  double y = 0;
  double scale = 1;
};

class PixelArt {
 public:
  using Shape = std::function<bool(double u, double v)>;

  PixelArt(int width, int height, Placement place = {});

  // Fills every pixel whose centre lies in `shape`, flat.
  void Fill(const Shape& shape, Rgba colour);
  // Fills `shape` with the ramp's middle, lit along its top and left edges and shaded along its
  // bottom and right ones, so a flat part still reads as solid.
  void Fill(const Shape& shape, const Ramp& ramp);
  // Fills `shape` with `ramp` (three or four colours, light to deep) lit from the top left
  // across the shape's own box, the middle shade the widest so forms read as round, and draws
  // its border pixels in the outline colour, like the sprites drawn by hand.
  void FillRound(const Shape& shape, std::span<const Rgba> ramp);
  // A ball shaded as a sphere lit from the top left, with a small highlight.
  void Ball(double cx, double cy, double radius, const Ramp& ramp);
  // Sets one design-unit point's pixel.
  void Dot(double u, double v, Rgba colour);
  // A plus-shaped glint of `arm` pixels each way around (u, v).
  void Glint(double u, double v, int arm, Rgba colour);
  // Rings the opaque pixels in a one-pixel outline (4-neighbours).
  void Outline(Rgba colour = palette::OUTLINE);
  // A soft halo `width` pixels wide around what is drawn, only on transparent pixels.
  void Halo(Rgba colour, int width);

  void DrawOn(const FrameCanvas& canvas, int x = 0, int y = 0) const;

 private:
  bool Inside(const Shape& shape, int x, int y) const;
  bool Opaque(int x, int y) const;

  Sprite sprite_;
  Placement place_;
};

// Shapes in design units.
PixelArt::Shape Disc(double cx, double cy, double radius);
PixelArt::Shape Ellipse(double cx, double cy, double rx, double ry);
PixelArt::Shape Box(double x, double y, double w, double h);
// A segment from (x0, y0) to (x1, y1), `width` thick with round ends.
PixelArt::Shape Stroke(double x0, double y0, double x1, double y1, double width);
// A heart centred on (cx, cy), `size` wide.
PixelArt::Shape Heart(double cx, double cy, double size);
// A heart as wide as `size`, its lobes' tops `size` * 0.45 above (cx, cy), its point below.
PixelArt::Shape RoundHeart(double cx, double cy, double size);
// A star of `points` points.
PixelArt::Shape Star(double cx, double cy, double outer, double inner, int points, double turn);
PixelArt::Shape Minus(PixelArt::Shape shape, PixelArt::Shape hole);
PixelArt::Shape Either(PixelArt::Shape one, PixelArt::Shape other);
PixelArt::Shape Both(PixelArt::Shape one, PixelArt::Shape other);

}  // namespace content
