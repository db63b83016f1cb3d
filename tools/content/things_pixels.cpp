/*
 * Paints small sprites by asking, for each pixel's centre, whether it lies inside a shape. Shapes
 * are functions over artwork units, built by the free functions at the end and combined with
 * Minus, Either and Both; the placement's offset and scale map pixels to those units. Fills
 * overwrite whatever was drawn before, so call order decides what is on top. Outline and Halo read
 * the finished silhouette instead of a shape, so they follow the fills, Outline first because Halo
 * colours the empty pixels it looks for.
 */
#include "tools/content/things_pixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace content {

PixelArt::PixelArt(int width, int height, Placement place) : place_(place) {
  sprite_.width = width;
  sprite_.height = height;
  sprite_.pixels.assign(static_cast<size_t>(width) * height, palette::NONE);
}

// Samples the pixel's centre: with an offset of 8 and a scale of 4, column 10 tests u = (10.5 - 8)
// / 4 = 0.625. Pixels beyond the sprite count as outside, so a shape cut off by the sprite's edge
// still gets its rim shading there.
bool PixelArt::Inside(const Shape& shape, int x, int y) const {
  if (x < 0 || y < 0 || x >= sprite_.width || y >= sprite_.height) {
    return false;
  }
  return shape((x + 0.5 - place_.x) / place_.scale, (y + 0.5 - place_.y) / place_.scale);
}

bool PixelArt::Opaque(int x, int y) const {
  return x >= 0 && y >= 0 && x < sprite_.width && y < sprite_.height && sprite_.At(x, y).a == 255;
}

void PixelArt::Fill(const Shape& shape, Rgba colour) {
  for (int y = 0; y < sprite_.height; ++y) {
    for (int x = 0; x < sprite_.width; ++x) {
      if (Inside(shape, x, y)) {
        sprite_.pixels[y * sprite_.width + x] = colour;
      }
    }
  }
}

void PixelArt::Fill(const Shape& shape, const Ramp& ramp) {
  for (int y = 0; y < sprite_.height; ++y) {
    for (int x = 0; x < sprite_.width; ++x) {
      if (!Inside(shape, x, y)) {
        continue;
      }
      Rgba colour = ramp.mid;
      // The dark edge is tested first, so a part only one pixel wide comes out all dark.
      if (!Inside(shape, x + 1, y) || !Inside(shape, x, y + 1)) {
        colour = ramp.dark;
      } else if (!Inside(shape, x - 1, y) || !Inside(shape, x, y - 1)) {
        colour = ramp.light;
      }
      sprite_.pixels[y * sprite_.width + x] = colour;
    }
  }
}

namespace {

// The ramp's shade for a pixel at (u, v) across the shape's box, each -1..1: light up and left,
// deep down and right, with the middle shade the widest so forms read as round.
Rgba RoundShade(std::span<const Rgba> ramp, double u, double v) {
  const double lit = 0.5 * u + 0.7 * v;
  constexpr double FOUR_STEPS[] = {-0.5, 0.2, 0.65};
  constexpr double THREE_STEPS[] = {-0.45, 0.4};
  const std::span<const double> steps =
      ramp.size() >= 4 ? std::span<const double>(FOUR_STEPS) : std::span<const double>(THREE_STEPS);
  size_t index = 0;
  while (index < steps.size() && lit >= steps[index])
    ++index;
  return ramp[std::min(index, ramp.size() - 1)];
}

}  // namespace

// The first pass finds the shape's pixel bounds, the second shades across them. The outline lies
// inside the shape, so the silhouette does not grow, and parts under three pixels wide become all
// outline. If no pixel is covered, the bounds stay reversed and the second pass does nothing.
void PixelArt::FillRound(const Shape& shape, std::span<const Rgba> ramp) {
  int left = sprite_.width, right = -1, top = sprite_.height, bottom = -1;
  for (int y = 0; y < sprite_.height; ++y) {
    for (int x = 0; x < sprite_.width; ++x) {
      if (!Inside(shape, x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  const double cx = (left + right + 1) / 2.0;
  const double cy = (top + bottom + 1) / 2.0;
  // Columns 2 to 5 give cx = 4 and rx = 1.5, so the outer pixel centres land exactly on -1 and 1.
  // The floor of 1 prevents division by zero for a one-pixel shape.
  const double rx = std::max((right - left) / 2.0, 1.0);
  const double ry = std::max((bottom - top) / 2.0, 1.0);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (!Inside(shape, x, y)) continue;
      const bool border = !Inside(shape, x - 1, y) || !Inside(shape, x + 1, y) ||
                          !Inside(shape, x, y - 1) || !Inside(shape, x, y + 1);
      sprite_.pixels[y * sprite_.width + x] =
          border ? palette::OUTLINE : RoundShade(ramp, (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry);
    }
  }
}

void PixelArt::Ball(double cx, double cy, double radius, const Ramp& ramp) {
  const Shape disc = Disc(cx, cy, radius);
  for (int y = 0; y < sprite_.height; ++y) {
    for (int x = 0; x < sprite_.width; ++x) {
      if (!Inside(disc, x, y)) {
        continue;
      }
      const double u = ((x + 0.5 - place_.x) / place_.scale - cx) / radius;
      const double v = ((y + 0.5 - place_.y) / place_.scale - cy) / radius;
      // How far the point faces the light up and to the left, rim darkest.
      const double lit = -(u + v) * 0.7 - 0.35 * (u * u + v * v);
      Rgba colour = ramp.deep;
      // The white highlight is tested before the bands because it lies within the lit side.
      // Otherwise the centre has lit = 0 and takes mid, while u = v = 0.5 gives -0.875 and takes
      // deep.
      if (std::hypot(u + 0.4, v + 0.4) < 0.22) {
        colour = palette::WHITE;
      } else if (lit > 0.25) {
        colour = ramp.light;
      } else if (lit > -0.3) {
        colour = ramp.mid;
      } else if (lit > -0.75) {
        colour = ramp.dark;
      }
      sprite_.pixels[y * sprite_.width + x] = colour;
    }
  }
}

void PixelArt::Dot(double u, double v, Rgba colour) {
  // Rounding down, not towards zero, sends -0.3 to column -1, where it is clipped, instead of into
  // column 0.
  const int x = static_cast<int>(std::floor(place_.x + u * place_.scale));
  const int y = static_cast<int>(std::floor(place_.y + v * place_.scale));
  if (x >= 0 && y >= 0 && x < sprite_.width && y < sprite_.height) {
    sprite_.pixels[y * sprite_.width + x] = colour;
  }
}

void PixelArt::Glint(double u, double v, int arm, Rgba colour) {
  // One pixel expressed in artwork units, so `arm` counts pixels at any scale: an arm of 2 makes a
  // cross 5 pixels across.
  const double step = 1 / place_.scale;
  for (int d = -arm; d <= arm; ++d) {
    Dot(u + d * step, v, colour);
    Dot(u, v + d * step, colour);
  }
}

void PixelArt::Outline(Rgba colour) {
  // Writing to a copy keeps new ring pixels from counting as opaque neighbours, which would spread
  // the outline across the sprite. Only the four direct neighbours count, so diagonal corners stay
  // open.
  std::vector<Rgba> ringed = sprite_.pixels;
  for (int y = 0; y < sprite_.height; ++y) {
    for (int x = 0; x < sprite_.width; ++x) {
      if (sprite_.At(x, y).a == 0 &&
          (Opaque(x - 1, y) || Opaque(x + 1, y) || Opaque(x, y - 1) || Opaque(x, y + 1))) {
        ringed[y * sprite_.width + x] = colour;
      }
    }
  }
  sprite_.pixels = std::move(ringed);
}

void PixelArt::Halo(Rgba colour, int width) {
  std::vector<Rgba> haloed = sprite_.pixels;
  for (int y = 0; y < sprite_.height; ++y) {
    for (int x = 0; x < sprite_.width; ++x) {
      if (sprite_.At(x, y).a != 0) {
        continue;
      }
      int nearest = width + 1;
      for (int dy = -width; dy <= width; ++dy) {
        for (int dx = -width; dx <= width; ++dx) {
          if (Opaque(x + dx, y + dy)) {
            // The larger of the two offsets is the distance, so the glow grows in square rings. At
            // width 2 the first ring gets a strength of 0.4 and the second 0.2.
            nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)));
          }
        }
      }
      if (nearest <= width) {
        haloed[y * sprite_.width + x] =
            palette::Faded(colour, 0.6 * (width + 1 - nearest) / (width + 1));
      }
    }
  }
  sprite_.pixels = std::move(haloed);
}

void PixelArt::DrawOn(const FrameCanvas& canvas, int x, int y) const {
  DrawSprite(canvas, sprite_, x, y);
}

PixelArt::Shape Disc(double cx, double cy, double radius) {
  return [=](double u, double v) { return std::hypot(u - cx, v - cy) <= radius; };
}

PixelArt::Shape Ellipse(double cx, double cy, double rx, double ry) {
  return [=](double u, double v) {
    const double a = (u - cx) / rx;
    const double b = (v - cy) / ry;
    return a * a + b * b <= 1;
  };
}

PixelArt::Shape Box(double x, double y, double w, double h) {
  // The right and bottom edges are excluded, so boxes that share an edge never claim the same
  // point.
  return [=](double u, double v) { return u >= x && u < x + w && v >= y && v < y + h; };
}

PixelArt::Shape Stroke(double x0, double y0, double x1, double y1, double width) {
  return [=](double u, double v) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    // The nearest point on the segment, with t clamped to its ends, which rounds the caps. A
    // zero-length stroke becomes a disc.
    const double t =
        length2 == 0 ? 0 : std::clamp(((u - x0) * dx + (v - y0) * dy) / length2, 0.0, 1.0);
    return std::hypot(u - (x0 + t * dx), v - (y0 + t * dy)) <= width / 2;
  };
}

PixelArt::Shape Heart(double cx, double cy, double size) {
  // The classic implicit heart (x² + y² − 1)³ − x² y³ ≤ 0, scaled to `size` across.
  return [=](double u, double v) {
    const double x = (u - cx) / (size * 0.44);
    // The formula's y points up while v grows downward, hence the sign. Adding 0.15 shifts the
    // heart down a little, roughly centring it on cy.
    const double y = -(v - cy) / (size * 0.44) + 0.15;
    const double a = x * x + y * y - 1;
    return a * a * a - x * x * y * y * y <= 0;
  };
}

PixelArt::Shape RoundHeart(double cx, double cy, double size) {
  // Two round lobes and the triangle that joins them down to the point.
  const double lobe = size * 0.27;
  // For size 100 the lobes have radius 27 and sit 18 above cy, while the joint runs from 12.6
  // above to 50 below, starting 49 wide on each side. It begins below the lobes' centres so its
  // flat top stays hidden in them.
  const double top = cy - size * 0.45 + lobe * 1.2;
  const double bottom = cy + size * 0.5;
  const PixelArt::Shape joint = [=](double u, double v) {
    const double along = (v - top) / (bottom - top);
    if (along < 0.0 || along > 1.0) return false;
    const double halfWidth = size * 0.49 * (1.0 - along);
    return std::abs(u - cx) <= halfWidth;
  };
  return Either(Either(Ellipse(cx - lobe * 0.92, cy - size * 0.45 + lobe, lobe, lobe),
                       Ellipse(cx + lobe * 0.92, cy - size * 0.45 + lobe, lobe, lobe)),
                joint);
}

PixelArt::Shape Star(double cx, double cy, double outer, double inner, int points, double turn) {
  return [=](double u, double v) {
    // The quarter turn puts the first point straight up; a positive `turn` then rotates the star
    // clockwise on screen.
    const double angle = std::atan2(v - cy, u - cx) + std::numbers::pi / 2 - turn;
    const double sector = 2 * std::numbers::pi / points;
    // Distance into the sector, 0 at a point and 1 halfway to the next.
    double into = std::fmod(angle, sector);
    if (into < 0) {
      into += sector;
    }
    // This is 1 at a point and 0 midway between two. With five points, 36 degrees into the
    // 72-degree sector gives 0, so the edge is at `inner`.
    const double half = std::abs(into / sector * 2 - 1);
    const double edge = inner + (outer - inner) * half;
    return std::hypot(u - cx, v - cy) <= edge;
  };
}

// The result owns both operands, so combined shapes can be nested and outlive the temporaries they
// were built from.
PixelArt::Shape Minus(PixelArt::Shape shape, PixelArt::Shape hole) {
  return [shape = std::move(shape), hole = std::move(hole)](double u, double v) {
    return shape(u, v) && !hole(u, v);
  };
}

PixelArt::Shape Either(PixelArt::Shape one, PixelArt::Shape other) {
  return [one = std::move(one), other = std::move(other)](double u, double v) {
    return one(u, v) || other(u, v);
  };
}

PixelArt::Shape Both(PixelArt::Shape one, PixelArt::Shape other) {
  return [one = std::move(one), other = std::move(other)](double u, double v) {
    return one(u, v) && other(u, v);
  };
}

}  // namespace content
