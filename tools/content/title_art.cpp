/*
 * Draws title and game-over artwork with Cairo: brush lettering, petals, sparkles, bubbles, a
 * spring landscape and a small figure. Most pieces are built by a path helper that only adds
 * geometry, after which the public function sets a source and fills or strokes, often several
 * times from back to front. The functions share no state except the Cairo context, where they
 * leave their last source and line settings behind. Filling or stroking uses up the path, so
 * layers rebuild it, and a path left pending by a caller could be painted along with the next
 * shape.
 */
#include "tools/content/title_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/content/scatter.h"
#include "tools/content/vector_art.h"

namespace content::title_art {

namespace {

constexpr double PI = std::numbers::pi;

// The clamp lets callers pass a glow outside 0 to 1 without a channel overflowing its byte.
Rgba Mix(Rgba from, Rgba to, double t) {
  auto channel = [t](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
          channel(from.a, to.a)};
}

// The stop's opacity is the alpha argument alone; the colour's own alpha is ignored. Offsets run
// from 0 to 1 along the gradient.
void AddStop(cairo_pattern_t* pattern, double offset, Rgba colour, double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r / 255.0, colour.g / 255.0,
                                    colour.b / 255.0, alpha);
}

// ---- Lettering ----------------------------------------------------------------------------

// Letters are brush strokes in a design square whose capitals are 46 units tall, the baseline
// at y 0 and up negative. M moves, L draws a line, C a curve, A an arc turning clockwise on the
// screen (centre, radius, from and to in degrees) and N one turning the other way.
struct Glyph {
  char letter;
  // In design units, before size and stretch are applied.
  double advance;
  const char* strokes;
};

constexpr double CAP_HEIGHT = 46;

// The logo's letters are soft and round; the game-over letters are capitals.
constexpr Glyph GLYPHS[] = {
    {'V', 50, "M 0 -40 C 2 -46 8 -46 10 -38 L 23 0 L 44 -46"},
    {'e', 32,
     "M 3 -14 L 27 -14 C 27 -23 22 -29 15 -29 C 7 -29 2 -22 2 -14 "
     "C 2 -5 7 0 15 0 C 20 0 24 -2 27 -6"},
    {'l', 17, "M 5 -50 L 5 -9 C 5 -3 8 0 13 0"},
    {'m', 45,
     "M 3 -29 L 3 0 M 3 -18 C 3 -25 7 -29 12 -29 C 17 -29 21 -25 21 -18 L 21 0 "
     "M 21 -18 C 21 -25 25 -29 30 -29 C 35 -29 39 -25 39 -18 L 39 0"},
    {'o', 32, "A 15 -14.5 14.5 0 360"},
    {'r', 23, "M 3 -29 L 3 0 M 3 -16 C 3 -25 10 -29 19 -28"},
    {'a', 33, "A 14 -14.5 13.5 0 360 M 28 -29 L 28 -6 C 28 -2 30 0 33 0"},
    {'G', 50, "N 24 -23 23 -40 -340 L 46 -21 L 30 -21"},
    {'A', 48, "M 1 0 L 23 -46 L 45 0 M 10 -16 L 36 -16"},
    {'M', 54, "M 2 0 L 5 -46 L 26 -14 L 47 -46 L 50 0"},
    {'E', 40, "M 36 -46 L 3 -46 L 3 0 L 36 0 M 3 -23 L 30 -23"},
    {'O', 50, "A 24 -23 23 0 360"},
    {'R', 44,
     "M 3 0 L 3 -46 L 23 -46 C 35 -46 39 -40 39 -34 C 39 -27 34 -22 23 -22 L 3 -22 "
     "M 21 -22 L 39 0"},
};

// The match is case-sensitive, as 'e' and 'E' are different drawings. Any character without an
// entry throws, a space included, so a word must be made of the letters in the table.
const Glyph& GlyphOf(char letter) {
  for (const Glyph& glyph : GLYPHS) {
    if (glyph.letter == letter) return glyph;
  }
  throw std::invalid_argument(std::string("no lettered glyph for '") + letter + "'");
}

// Adds the glyph's strokes to the path in the current user space.
void AddGlyphStrokes(cairo_t* cr, const Glyph& glyph) {
  // Reading a char skips blanks, so each turn of the loop takes one command letter and its case
  // then reads as many numbers as that command needs. The loop ends when the text runs out.
  std::istringstream in(glyph.strokes);
  char command;
  while (in >> command) {
    double v[6] = {};
    switch (command) {
      case 'M':
        in >> v[0] >> v[1];
        cairo_move_to(cr, v[0], v[1]);
        break;
      case 'L':
        in >> v[0] >> v[1];
        cairo_line_to(cr, v[0], v[1]);
        break;
      case 'C':
        in >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5];
        cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
      case 'A':
      case 'N':
        in >> v[0] >> v[1] >> v[2] >> v[3] >> v[4];
        // Without a new sub-path Cairo would draw a line from the current point to the arc's
        // start. The arc's end stays current, so in 'G' the arc turns back from -40 to -340
        // degrees and the next L continues from there as the crossbar.
        cairo_new_sub_path(cr);
        (command == 'A' ? cairo_arc : cairo_arc_negative)(cr, v[0], v[1], v[2], v[3] * PI / 180,
                                                          v[4] * PI / 180);
        break;
      default:
        throw std::invalid_argument(std::string("bad stroke command '") + command + "'");
    }
  }
}

// Builds the letter's path in cell pixels: placed at its pen position, moved and turned about
// its middle by its pose.
void LetterPath(cairo_t* cr, const Glyph& glyph, double penX, double baseY,
                const LetteringStyle& style, const LetterPose& pose) {
  // A size of 92 gives a scale of 2. Size and stretch must not be zero, or the matrix below has no
  // inverse.
  const double scale = style.size / CAP_HEIGHT;
  cairo_save(cr);
  // Cairo applies these steps to a point in reverse: the letter's middle (half its advance, 23
  // units above the baseline) moves to the origin, is scaled, then turned, then carried to its
  // place in the word. Turning before centring would swing the letter around its baseline start
  // instead.
  cairo_translate(cr, penX + pose.dx + glyph.advance * scale * style.stretch / 2,
                  baseY + pose.dy - CAP_HEIGHT * scale / 2);
  cairo_rotate(cr, pose.turn);
  cairo_scale(cr, scale * style.stretch, scale);
  cairo_translate(cr, -glyph.advance / 2, CAP_HEIGHT / 2);
  cairo_new_path(cr);
  AddGlyphStrokes(cr, glyph);
  // The path survives the restore because Cairo does not save it with the graphics state. Stroking
  // afterwards, outside the stretched space, keeps the brush equally thick in all directions.
  cairo_restore(cr);
}

// Uses whatever source is set and consumes the path, so the colour must be set first and the path
// rebuilt for another layer.
void StrokeRound(cairo_t* cr, double width) {
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

// The added constant keeps index 0 from multiplying to zero. The multiplier is odd, so different
// indices under one seed always hand different inputs to ScatterUnit.
double Scatter(uint32_t seed, uint32_t index) {
  return ScatterUnit(seed * 0x9E3779B9u ^ (index + 0x7F4A7C15u) * 0x85EBCA6Bu);
}

namespace {

// The petal is laid out along the x axis from its base at -h to its notched end at h, then
// squashed across by the tumble, turned and moved. Only the width shrinks, so the length stays
// true. A tumble of 0.05 is held at 0.15 and -0.05 at -0.15, which keeps the side it faces.
void PetalPath(cairo_t* cr, double cx, double cy, double length, double angle, double tumble) {
  // Turned fully edge-on a petal would have no width and Cairo no inverse for its matrix.
  const double across = std::copysign(std::max(std::abs(tumble), 0.15), tumble);
  const double h = length / 2;
  // For a length of 20, h is 10 and w is 6.8: the end's two corners sit at (10, -2.72) and (10,
  // 2.72), with the notch between them at x 7.4.
  const double w = length * 0.34;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, 1, across);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, -h, 0);
  cairo_curve_to(cr, -h * 0.5, -w * 1.1, h * 0.55, -w * 1.15, h, -w * 0.4);
  cairo_line_to(cr, h * 0.74, 0);  // the notch that makes it a cherry petal
  cairo_line_to(cr, h, w * 0.4);
  cairo_curve_to(cr, h * 0.55, w * 1.15, -h * 0.5, w * 1.1, -h, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

}  // namespace

void DrawPetal(cairo_t* cr, double cx, double cy, double length, double angle, double tumble,
               double alpha) {
  PetalPath(cr, cx, cy, length, angle, tumble);
  const double h = length / 2;
  // The gradient runs from base to tip in the caller's space, as the path's own transform is
  // already undone. Tumble does not move these two points, because it squashes only across the
  // petal.
  cairo_pattern_t* shade =
      cairo_pattern_create_linear(cx - h * std::cos(angle), cy - h * std::sin(angle),
                                  cx + h * std::cos(angle), cy + h * std::sin(angle));
  // The side turned away is a little deeper, so a tumbling petal flickers as it turns.
  const Rgba tip = tumble < 0 ? palette::PETAL_DARK : palette::PETAL;
  AddStop(shade, 0, palette::WHITE, alpha);
  AddStop(shade, 0.45, palette::PETAL_LIGHT, alpha);
  AddStop(shade, 1, tip, alpha);
  cairo_set_source(cr, shade);
  // The context holds its own reference to the pattern, so ours can be released as soon as it is
  // set.
  cairo_pattern_destroy(shade);
  // Keeps the path for the outline stroked below.
  cairo_fill_preserve(cr);
  SetColour(cr, palette::PETAL_DEEP, 0.75 * alpha);
  // The outline is 5% of the length, but never thinner than 0.8, which is reached at a length of
  // 16.
  cairo_set_line_width(cr, std::max(0.8, length * 0.05));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

namespace {

void SparklePath(cairo_t* cr, double cx, double cy, double radius, double turn) {
  const double waist = radius * 0.22;
  cairo_new_sub_path(cr);
  for (int point = 0; point < 4; ++point) {
    const double tip = turn + point * PI / 2 - PI / 2;
    const double nextTip = tip + PI / 2;
    const double middle = tip + PI / 4;
    const double tipX = cx + radius * std::cos(tip);
    const double tipY = cy + radius * std::sin(tip);
    // Only the first tip needs a move: each curve ends on the next tip, and the fourth ends back
    // on the first.
    if (point == 0) cairo_move_to(cr, tipX, tipY);
    cairo_curve_to(cr, cx + waist * std::cos(middle) * 0.6, cy + waist * std::sin(middle) * 0.6,
                   cx + waist * std::cos(middle) * 0.6, cy + waist * std::sin(middle) * 0.6,
                   cx + radius * std::cos(nextTip), cy + radius * std::sin(nextTip));
  }
  cairo_close_path(cr);
}

}  // namespace

void DrawSparkle(cairo_t* cr, double cx, double cy, double radius, double turn, Rgba colour,
                 double alpha) {
  // The glow reaches zero opacity exactly at the edge of the disc it fills, so no rim shows.
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius * 0.7);
  AddStop(glow, 0, colour, 0.55 * alpha);
  AddStop(glow, 1, colour, 0);
  cairo_set_source(cr, glow);
  cairo_pattern_destroy(glow);
  cairo_arc(cr, cx, cy, radius * 0.7, 0, 2 * PI);
  cairo_fill(cr);
  SparklePath(cr, cx, cy, radius, turn);
  SetColour(cr, colour, alpha);
  cairo_fill(cr);
  // A white core at 45% of the size, on the same turn, makes the middle look brightest.
  SparklePath(cr, cx, cy, radius * 0.45, turn);
  SetColour(cr, palette::WHITE, alpha);
  cairo_fill(cr);
}

void DrawSoapBubble(cairo_t* cr, double cx, double cy, double radius, double shimmer,
                    double alpha) {
  // The inner circle is a point shifted to the top left, so the clearest part of the bubble sits
  // off centre while opacity climbs from 0.04 there to 0.45 at the rim.
  cairo_pattern_t* body =
      cairo_pattern_create_radial(cx - radius * 0.2, cy - radius * 0.2, 0, cx, cy, radius);
  AddStop(body, 0, palette::WHITE, 0.04 * alpha);
  AddStop(body, 0.72, palette::SKY_LIGHT, 0.1 * alpha);
  AddStop(body, 0.93, palette::SKY, 0.3 * alpha);
  AddStop(body, 1, palette::SKY_DARK, 0.45 * alpha);
  cairo_set_source(cr, body);
  cairo_pattern_destroy(body);
  cairo_arc(cr, cx, cy, radius, 0, 2 * PI);
  cairo_fill(cr);

  // The rainbow film: a pink arc and a mint one on opposite sides of the rim.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, std::max(1.0, radius * 0.09));
  SetColour(cr, palette::PETAL, 0.5 * alpha);
  // The shimmer is an angle in radians that turns all three film arcs together. Pink covers 0 to
  // 1.3 past it, yellow 1.5 to 2.2 and mint about 3.14 to 4.14, so they never overlap.
  cairo_arc(cr, cx, cy, radius * 0.9, shimmer, shimmer + 1.3);
  cairo_stroke(cr);
  SetColour(cr, palette::MINT, 0.5 * alpha);
  cairo_arc(cr, cx, cy, radius * 0.9, shimmer + PI, shimmer + PI + 1.0);
  cairo_stroke(cr);
  SetColour(cr, palette::YELLOW, 0.35 * alpha);
  cairo_arc(cr, cx, cy, radius * 0.9, shimmer + 1.5, shimmer + 2.2);
  cairo_stroke(cr);

  // A blue rim, so a bubble still shows against the white of the title.
  SetColour(cr, palette::SKY_DARK, 0.6 * alpha);
  cairo_set_line_width(cr, std::max(1.0, radius * 0.03));
  cairo_arc(cr, cx, cy, radius, 0, 2 * PI);
  cairo_stroke(cr);

  // The window of light from the top left.
  cairo_save(cr);
  cairo_translate(cr, cx - radius * 0.42, cy - radius * 0.45);
  cairo_rotate(cr, -PI / 4);
  EllipsePath(cr, 0, 0, radius * 0.24, radius * 0.1);
  cairo_restore(cr);
  // The highlights ignore the shimmer, so the light stays put while the film turns.
  SetColour(cr, palette::WHITE, 0.9 * alpha);
  cairo_fill(cr);
  cairo_arc(cr, cx - radius * 0.15, cy - radius * 0.62, radius * 0.05, 0, 2 * PI);
  cairo_fill(cr);
}

namespace {

// The tail starts well inside the body, so the two shapes join without a seam.
void BubbleTailPath(cairo_t* cr, double x, double y, double w, double h, double tipX, double tipY) {
  const double cx = x + w / 2;
  const double cy = y + h / 2;
  const double towardX = tipX - cx;
  const double towardY = tipY - cy;
  // The tip must not lie on the body's centre: the distance would be zero and the direction below
  // undefined.
  const double distance = std::hypot(towardX, towardY);
  const double ux = towardX / distance;
  const double uy = towardY / distance;
  // For a body 100 wide and 60 high with its tip straight below, the tail starts 18 under the
  // centre, while the body's edge is 30 under it. The tail's half width is then 10.8.
  const double baseX = cx + ux * h * 0.3;
  const double baseY = cy + uy * h * 0.3;
  const double halfBase = std::min(w, h) * 0.18;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, baseX - uy * halfBase, baseY + ux * halfBase);
  // Both sides of the tail come out straight, because this curve's control points lie on the line
  // from the base corner to the tip.
  cairo_curve_to(cr, (baseX + tipX) / 2 - uy * halfBase * 0.5,
                 (baseY + tipY) / 2 + ux * halfBase * 0.5, tipX, tipY, tipX, tipY);
  cairo_line_to(cr, baseX + uy * halfBase, baseY - ux * halfBase);
  cairo_close_path(cr);
}

}  // namespace

void DrawSpeechBubble(cairo_t* cr, double x, double y, double w, double h, double tipX, double tipY,
                      Rgba edge) {
  // Both outlines first and both fills over them: the body and the tail then read as one
  // shape, and the fills go one by one so that neither cuts a hole in the other.
  EllipsePath(cr, x + w / 2, y + h / 2, w / 2, h / 2);
  BubbleTailPath(cr, x, y, w, h, tipX, tipY);
  SetColour(cr, edge);
  // The stroke is centred on the outline and the fills cover its inner half, so about 2.5 of the 5
  // stays visible.
  cairo_set_line_width(cr, 5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  SetLinearGradient(cr, 0, y, palette::WHITE, 0, y + h, palette::CREAM_LIGHT);
  EllipsePath(cr, x + w / 2, y + h / 2, w / 2, h / 2);
  cairo_fill(cr);
  // The tail is filled with the gradient still set from the body, so the two match in shade at
  // every height.
  BubbleTailPath(cr, x, y, w, h, tipX, tipY);
  cairo_fill(cr);
}

void DrawCloud(cairo_t* cr, double x, double y, double size) {
  for (int puff = 0; puff < 4; ++puff) {
    // For a size of 40 the puffs sit at -30, -10, 10 and 30 with a radius of 16.8, the second and
    // fourth raised by 8.
    const double dx = (puff - 1.5) * size * 0.5;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + dx, y - (puff % 2) * size * 0.2, size * 0.42, 0, 2 * PI);
  }
  SetColour(cr, palette::WHITE, 0.85);
  // All puffs go into one fill. Filled one by one at 0.85 opacity, their overlaps would show as
  // brighter patches.
  cairo_fill(cr);
}

namespace {

constexpr double SCALLOP_RADIUS = 8;
// Must stay at least twice the radius so that bumps do not overlap; 20 leaves 4 units of straight
// edge between them.
constexpr double SCALLOP_STEP = 20;
// The sky begins this far inside the window's sides, behind a strip of white lace.
constexpr double LACE_WIDTH = 5;

// The window's outline: straight sides bulging out into a half circle every scallop step.
void ScallopedWindowPath(cairo_t* cr, const SpringWindow& window, double height) {
  cairo_new_path(cr);
  // The outline begins a step above the canvas and ends beyond its bottom, which keeps the closing
  // horizontal edges out of sight when it is stroked.
  cairo_move_to(cr, window.left, -SCALLOP_STEP);
  for (double y = -SCALLOP_STEP; y < height + SCALLOP_STEP; y += SCALLOP_STEP) {
    cairo_arc_negative(cr, window.left, y + SCALLOP_STEP / 2, SCALLOP_RADIUS, -PI / 2, PI / 2);
  }
  cairo_line_to(cr, window.right, height + SCALLOP_STEP);
  // This side is walked upwards, so its arcs swap their angles to bulge right instead of left. The
  // bumps are counted from the bottom here and from the top on the left, so they face each other
  // only when the height is a multiple of 20.
  for (double y = height + SCALLOP_STEP; y > -SCALLOP_STEP; y -= SCALLOP_STEP) {
    cairo_arc_negative(cr, window.right, y - SCALLOP_STEP / 2, SCALLOP_RADIUS, PI / 2, -PI / 2);
  }
  cairo_close_path(cr);
}

// A flower of five round petals on the meadow, seen from far away.
void DrawDaisy(cairo_t* cr, double x, double y, Rgba petals) {
  for (int petal = 0; petal < 5; ++petal) {
    const double angle = petal * 2 * PI / 5;
    cairo_new_sub_path(cr);
    // The petals' inner edges stop 0.6 short of the centre, and the orange disc of radius 1.5
    // painted afterwards covers that gap.
    cairo_arc(cr, x + 2.6 * std::cos(angle), y + 2.6 * std::sin(angle), 2, 0, 2 * PI);
  }
  SetColour(cr, petals);
  cairo_fill(cr);
  cairo_arc(cr, x, y, 1.5, 0, 2 * PI);
  SetColour(cr, palette::ORANGE);
  cairo_fill(cr);
}

// The sky, pale towards the horizon so that words and menus over it stay easy to read.
void FillSky(cairo_t* cr, double height) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
  AddStop(sky, 0, palette::SKY, 1);
  AddStop(sky, 0.3, palette::SKY_LIGHT, 1);
  AddStop(sky, 0.62, palette::CREAM_LIGHT, 1);
  AddStop(sky, 1, palette::PETAL_LIGHT, 1);
  cairo_set_source(cr, sky);
  cairo_pattern_destroy(sky);
  // Paints everything the clip allows, so the caller must set the clip first.
  cairo_paint(cr);
}

void DrawHills(cairo_t* cr, const SpringWindow& window, double height) {
  const double left = window.left, width = window.right - window.left, top = window.hillsTop;
  // The ridge starts 14 below hillsTop, rises, dips around 0.6 of the width and ends at hillsTop
  // on the right side.
  cairo_move_to(cr, left, top + 14);
  cairo_curve_to(cr, left + 0.3 * width, top - 18, left + 0.5 * width, top - 6, left + 0.6 * width,
                 top + 10);
  cairo_curve_to(cr, left + 0.72 * width, top + 26, left + 0.88 * width, top - 10, window.right,
                 top);
  cairo_line_to(cr, window.right, height);
  cairo_line_to(cr, left, height);
  cairo_close_path(cr);
  SetLinearGradient(cr, 0, top - 10, palette::LEAF_LIGHT, 0, height, palette::LEAF);
  cairo_fill(cr);
  // One flower per 20 units of width: 200 gives ten, and less than 20 gives none.
  const int daisies = static_cast<int>(width / 20);
  for (int i = 0; i < daisies; ++i) {
    // Seeds 40 and 41 keep the sideways and downward offsets unrelated, and no other input varies,
    // so repeated calls plant the same meadow. With a height of 240 and a top of 160, a Scatter
    // value of 0.5 puts a flower at y 210. The height must exceed the top by more than 36 for
    // flowers to spread downwards.
    const double x = left + 12 + 20 * i + 8 * Scatter(40, i);
    const double y = top + 28 + (height - top - 36) * Scatter(41, i);
    DrawDaisy(cr, x, y, i % 3 == 0 ? palette::YELLOW : palette::WHITE);
  }
}

}  // namespace

// Works from back to front: an offset shadow, the white scalloped shape, the clipped landscape,
// then the pink lace edge on top. The white shape is left showing between the clip and the
// scallops, and that strip is the lace.
void DrawSpringWindow(cairo_t* cr, const SpringWindow& window, double height) {
  cairo_save(cr);
  cairo_translate(cr, 3, 4);
  ScallopedWindowPath(cr, window, height);
  SetColour(cr, palette::PETAL_DEEP, 0.3);
  cairo_fill(cr);
  cairo_restore(cr);
  ScallopedWindowPath(cr, window, height);
  SetColour(cr, palette::WHITE);
  cairo_fill(cr);

  const double skyLeft = window.left + LACE_WIDTH, skyRight = window.right - LACE_WIDTH;
  cairo_save(cr);
  cairo_rectangle(cr, skyLeft, 0, skyRight - skyLeft, height);
  // Everything up to the matching restore is confined to the sky, so the hills may run the
  // window's full width without covering the lace.
  cairo_clip(cr);
  FillSky(cr, height);
  cairo_pattern_t* sun =
      cairo_pattern_create_radial(window.sunX, window.sunY, 0, window.sunX, window.sunY, 120);
  AddStop(sun, 0, palette::WHITE, 0.75);
  AddStop(sun, 1, palette::WHITE, 0);
  cairo_set_source(cr, sun);
  cairo_pattern_destroy(sun);
  // The last stop is fully transparent and carries on outwards, so painting the whole clip adds
  // nothing beyond 120 units from the sun.
  cairo_paint(cr);
  DrawCloud(cr, window.left + 46, 44, 40);
  DrawCloud(cr, window.right - 40, 84, 32);
  DrawCloud(cr, window.left + 32, 150, 26);
  DrawHills(cr, window, height);
  // Lifts the clip; otherwise the edge stroked next would be cut away along with the scallops.
  cairo_restore(cr);

  // The lace: a pink edge round the scallops and a fine line where the sky begins.
  ScallopedWindowPath(cr, window, height);
  SetColour(cr, palette::PETAL_DARK);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (double x : {skyLeft, skyRight}) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, height);
  }
  SetColour(cr, palette::PETAL);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

namespace {

// How far the pen moves after `letter`, the tracking included.
double LetterAdvance(char letter, const LetteringStyle& style) {
  // Tracking is added after scaling, in cell pixels. 'V' at size 92, stretch 1 and tracking 4
  // moves the pen 50 * 2 + 4 = 104.
  return GlyphOf(letter).advance * style.size / CAP_HEIGHT * style.stretch + style.tracking;
}

}  // namespace

// Takes off the tracking after the last letter: "el" at size 46, stretch 1 and tracking 2 is 34 +
// 19 - 2 = 51. Brush, rim and halo reach beyond this width, so centring with it needs spare room
// at the sides.
double LetteredWidth(std::string_view word, const LetteringStyle& style) {
  double width = 0;
  for (char letter : word)
    width += LetterAdvance(letter, style);
  return width - style.tracking;
}

// Paints the word in four passes: halo, rim, face and gloss. Each pass covers the whole word
// before the next begins, so one letter's halo cannot cover its neighbour's face. Letters beyond
// the end of poses use a default pose, so an empty span draws the word at rest.
void DrawLettered(cairo_t* cr, std::string_view word, double x, double y,
                  const LetteringStyle& style, std::span<const LetterPose> poses) {
  const double rimWidth = std::max(1.5, style.brush * 0.22);
  const LetterPose rest;
  auto forEachLetter = [&](auto&& drawLetter) {
    double pen = x;
    for (size_t i = 0; i < word.size(); ++i) {
      const Glyph& glyph = GlyphOf(word[i]);
      const LetterPose& pose = i < poses.size() ? poses[i] : rest;
      LetterPath(cr, glyph, pen, y, style, pose);
      drawLetter(pose);
      // The pen ignores the pose, so a letter that hops or turns does not push the others along.
      pen += LetterAdvance(word[i], style);
    }
  };
  forEachLetter([&](const LetterPose& pose) {
    SetColour(cr, Mix(style.halo, palette::GOLD_LIGHT, pose.glow), 0.9);
    // With a brush of 10 the rim is 2.2, so a halo of 3 gives a stroke of 20.4 at glow 0 and 26.4
    // at glow 1. Glow is not clamped here, unlike in the colour mix.
    StrokeRound(cr, style.brush + 2 * rimWidth + 2 * style.haloWidth * (1 + pose.glow));
  });
  forEachLetter([&](const LetterPose&) {
    SetColour(cr, style.rim);
    StrokeRound(cr, style.brush + 2 * rimWidth);
  });
  forEachLetter([&](const LetterPose& pose) {
    // The gradient follows the letter's vertical offset, so a hopping letter keeps its shading,
    // but it stays upright when the letter turns.
    SetLinearGradient(cr, 0, y + pose.dy - style.size,
                      Mix(style.top, palette::GOLD_LIGHT, pose.glow), 0, y + pose.dy,
                      Mix(style.bottom, palette::GOLD, pose.glow));
    StrokeRound(cr, style.brush);
  });
  // The gloss sits up and to the left, where the light comes from.
  cairo_save(cr);
  // Shifts the whole pass, since LetterPath builds on the current transform. A brush of 10 moves
  // the gloss 1.4 left and 1.8 up.
  cairo_translate(cr, -style.brush * 0.14, -style.brush * 0.18);
  forEachLetter([&](const LetterPose&) {
    SetColour(cr, palette::WHITE, 0.55);
    StrokeRound(cr, style.brush * 0.26);
  });
  cairo_restore(cr);
}

// Here x is the figure's middle and y the ground under its shoes. All proportions are multiples of
// u, a hundredth of the height, and the parts overlap from back to front, so the order of the
// blocks matters.
void DrawFigure(cairo_t* cr, double x, double y, double height, const Figure& figure) {
  const double u = height / 100;
  const double headY = y - 72 * u;
  // Below a height of 75 the outline stops shrinking and stays at 1.2.
  const double outline = std::max(1.2, 1.6 * u);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

  // Hair behind the head, falling to the shoulders.
  RoundedRectangle(cr, x - 25 * u, headY - 20 * u, 50 * u, 48 * u, 20 * u);
  SetLinearGradient(cr, 0, headY - 20 * u, figure.hair, 0, headY + 28 * u, figure.hairDeep);
  FillAndOutline(cr, palette::OUTLINE, outline);

  // Legs and shoes.
  for (double side : {-1.0, 1.0}) {
    // The legs reach up to 16 units above the ground, behind the hem, so the dress painted later
    // hides their tops.
    RoundedRectangle(cr, x + side * 7 * u - 3.5 * u, y - 16 * u, 7 * u, 13 * u, 3 * u);
    SetColour(cr, palette::SKIN);
    FillAndOutline(cr, palette::OUTLINE, outline);
    EllipsePath(cr, x + side * 8 * u, y - 3 * u, 6 * u, 3.5 * u);
    SetColour(cr, figure.dressDeep);
    FillAndOutline(cr, palette::OUTLINE, outline);
  }

  // The dress: narrow at the shoulders, wide at the hem.
  cairo_new_path(cr);
  cairo_move_to(cr, x - 11 * u, y - 52 * u);
  cairo_line_to(cr, x + 11 * u, y - 52 * u);
  cairo_curve_to(cr, x + 16 * u, y - 40 * u, x + 22 * u, y - 26 * u, x + 25 * u, y - 15 * u);
  cairo_curve_to(cr, x + 10 * u, y - 12 * u, x - 10 * u, y - 12 * u, x - 25 * u, y - 15 * u);
  cairo_curve_to(cr, x - 22 * u, y - 26 * u, x - 16 * u, y - 40 * u, x - 11 * u, y - 52 * u);
  cairo_close_path(cr);
  SetLinearGradient(cr, x - 20 * u, y - 52 * u, figure.dress, x + 20 * u, y - 14 * u,
                    figure.dressDeep);
  FillAndOutline(cr, palette::OUTLINE, outline);
  cairo_move_to(cr, x - 22 * u, y - 19 * u);
  cairo_curve_to(cr, x - 8 * u, y - 16 * u, x + 8 * u, y - 16 * u, x + 22 * u, y - 19 * u);
  SetColour(cr, figure.trim);
  cairo_set_line_width(cr, 2.5 * u);
  cairo_stroke(cr);
  // The head is painted later and covers the upper part of this collar.
  EllipsePath(cr, x, y - 51 * u, 8 * u, 3.5 * u);
  SetColour(cr, figure.trim);
  FillAndOutline(cr, palette::OUTLINE, outline * 0.8);

  // A turn of 0 lets the arm hang 0.25 radians out from straight down, which puts the hand 5.7
  // units out and 22.3 below the shoulder. Larger turns swing it outwards and up: at PI / 2 the
  // hand is 22.3 out and 5.7 above. The side mirrors the result.
  auto arm = [&](double turn, double side) {
    const double shoulderX = x + side * 11 * u;
    const double shoulderY = y - 49 * u;
    const double handX = shoulderX + side * 23 * u * std::sin(turn + 0.25);
    const double handY = shoulderY + 23 * u * std::cos(turn + 0.25);
    cairo_move_to(cr, shoulderX, shoulderY);
    cairo_line_to(cr, handX, handY);
    SetColour(cr, palette::OUTLINE);
    // The sleeve is a thick line, so its outline is a wider line drawn underneath, leaving one
    // outline width on each side.
    cairo_set_line_width(cr, 7 * u + 2 * outline);
    cairo_stroke(cr);
    cairo_move_to(cr, shoulderX, shoulderY);
    cairo_line_to(cr, handX, handY);
    SetColour(cr, figure.dress);
    cairo_set_line_width(cr, 7 * u);
    cairo_stroke(cr);
    cairo_arc(cr, handX, handY, 4 * u, 0, 2 * PI);
    SetColour(cr, palette::SKIN);
    FillAndOutline(cr, palette::OUTLINE, outline);
  };
  // The left arm on the screen always hangs and goes under the head; the other waits until the
  // face is done.
  arm(0, -1);

  // Head and face.
  cairo_arc(cr, x, headY, 21 * u, 0, 2 * PI);
  SetRadialGradient(cr, x - 6 * u, headY - 6 * u, 26 * u, palette::SKIN_LIGHT, palette::SKIN);
  FillAndOutline(cr, palette::OUTLINE, outline);
  cairo_new_path(cr);
  // The fringe follows the crown from left to right, then returns along the forehead in three
  // curves that leave points of hair between them.
  cairo_arc(cr, x, headY + 1 * u, 23 * u, PI * 1.02, PI * 1.98);
  cairo_curve_to(cr, x + 18 * u, headY - 4 * u, x + 10 * u, headY - 10 * u, x + 6 * u,
                 headY - 5 * u);
  cairo_curve_to(cr, x + 2 * u, headY - 11 * u, x - 4 * u, headY - 11 * u, x - 6 * u,
                 headY - 4 * u);
  cairo_curve_to(cr, x - 10 * u, headY - 10 * u, x - 18 * u, headY - 4 * u, x - 22.8 * u,
                 headY + 0.5 * u);
  cairo_close_path(cr);
  SetLinearGradient(cr, 0, headY - 24 * u, figure.hair, 0, headY, figure.hairDeep);
  FillAndOutline(cr, palette::OUTLINE, outline);
  SetColour(cr, palette::WHITE, 0.45);
  cairo_set_line_width(cr, 2 * u);
  cairo_arc(cr, x - 2 * u, headY - 6 * u, 12 * u, PI * 1.15, PI * 1.45);
  cairo_stroke(cr);

  for (double side : {-1.0, 1.0}) {
    // A wink holds the eye on the screen's right fully open while the other still follows
    // eyesOpen. It therefore shows only when eyesOpen is low: at 0, the left eye is a closed arc
    // and the right one is round.
    const double open = figure.wink && side > 0 ? 1.0 : figure.eyesOpen;
    const double eyeX = x + side * 8 * u;
    const double eyeY = headY + 3 * u;
    // Openness squeezes the eye's height, so 0.5 gives a half height of 2.25 units. At 0.2 or
    // less, the ellipse gives way to a curved lid line.
    if (open > 0.2) {
      EllipsePath(cr, eyeX, eyeY, 3 * u, 4.5 * u * open);
      SetColour(cr, palette::INK);
      cairo_fill(cr);
      cairo_arc(cr, eyeX - 1 * u, eyeY - 1.5 * u * open, 1.1 * u, 0, 2 * PI);
      SetColour(cr, palette::WHITE);
      cairo_fill(cr);
    } else {
      // With y pointing down, these angles trace the lower part of the circle, so the lid sags
      // like a smile; the mouth below is drawn the same way.
      cairo_arc(cr, eyeX, eyeY - 1 * u, 3.2 * u, PI * 0.15, PI * 0.85);
      SetColour(cr, palette::INK);
      cairo_set_line_width(cr, 1.6 * u);
      cairo_stroke(cr);
    }
    if (figure.blush) {
      EllipsePath(cr, x + side * 13 * u, headY + 9 * u, 3.5 * u, 2 * u);
      SetColour(cr, palette::PETAL, 0.6);
      cairo_fill(cr);
    }
  }
  cairo_arc(cr, x, headY + 8 * u, 3.5 * u, PI * 0.2, PI * 0.8);
  SetColour(cr, palette::INK);
  cairo_set_line_width(cr, 1.4 * u);
  cairo_stroke(cr);

  // Drawn last so that a raised hand passes in front of the hair and face.
  arm(figure.armTurn, 1);
}

}  // namespace content::title_art
