// Shapes the title, the game-over screen, the music box and the ending share: petals, sparkles,
// soap bubbles, speech bubbles, hand-lettered words and a small storybook figure.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "tools/content/palette.h"

namespace content::title_art {

// A repeatable number in [0, 1) for (seed, index): the same scatter of petals and sparkles on
// every run and every machine.
double Scatter(uint32_t seed, uint32_t index);

// A cherry petal centred on (cx, cy), `length` long from its base to its notched tip, pointing
// along `angle`, filled light at the base and deeper at the tip, with a thin dark edge; `tumble`
// in -1..1 squashes it across as it turns over in the air.
void DrawPetal(cairo_t* cr, double cx, double cy, double length, double angle, double tumble,
               double alpha = 1.0);

// A four-pointed twinkle centred on (cx, cy), `radius` to its tips, turned by `turn` radians,
// in `colour` with a white heart and a soft glow around it.
void DrawSparkle(cairo_t* cr, double cx, double cy, double radius, double turn, Rgba colour,
                 double alpha = 1.0);

// A soap bubble: a clear body, a rainbow sheen along its rim and a window of light at its top
// left; `shimmer` (any number) turns the sheen around the rim.
void DrawSoapBubble(cairo_t* cr, double cx, double cy, double radius, double shimmer,
                    double alpha = 1.0);

// A round speech bubble filling the box, white with a soft cream shade and an `edge` coloured
// outline, its tail ending at (tipX, tipY).
void DrawSpeechBubble(cairo_t* cr, double x, double y, double w, double h, double tipX, double tipY,
                      Rgba edge);

// A cloud of four puffs around (x, y), about twice `size` wide, in soft white.
void DrawCloud(cairo_t* cr, double x, double y, double size);

// A window onto a spring sky over rolling hills, filling the whole `height` between `left` and
// `right`, its sides edged in lace scallops that reach 8 pixels further out: behind a figure
// it makes the plain band of a screen a picture of its own. The sun glows at (sunX, sunY); the
// hills rise to about `hillsTop`.
struct SpringWindow {
  double left, right;
  double sunX, sunY;
  double hillsTop;
};

void DrawSpringWindow(cairo_t* cr, const SpringWindow& window, double height);

// Hand-lettered words: each letter is a few brush strokes, drawn in passes (a soft halo, a dark
// rim, a colour from `top` to `bottom`, a gloss line) so that neighbouring letters merge
// cleanly. A letter may be moved, turned and recoloured on its own.
struct LetterPose {
  double dx = 0;
  double dy = 0;
  double turn = 0;  // radians, about the letter's centre
  double glow = 0;  // 0..1: how far the letter's colour turns to gold and shines
};

struct LetteringStyle {
  double size;       // cap height in pixels
  double stretch;    // widens the letters without thickening their strokes
  double tracking;   // extra pixels between letters
  double brush;      // stroke width in pixels
  Rgba top, bottom;  // the fill's gradient
  Rgba rim;          // the dark edge
  Rgba halo;         // the soft outer glow
  double haloWidth;  // beyond the rim, in pixels
};

// The width of `word` at the style's size (the supported letters are those of the game's
// lettered words; any other throws std::invalid_argument).
double LetteredWidth(std::string_view word, const LetteringStyle& style);

// Draws `word` with its baseline starting at (x, y); `poses` holds one pose per letter, or is
// empty for all letters at rest.
void DrawLettered(cairo_t* cr, std::string_view word, double x, double y,
                  const LetteringStyle& style, std::span<const LetterPose> poses = {});

// A chibi character seen from the front, standing with its feet at (x, y), `height` tall.
struct Figure {
  Rgba hair, hairDeep;
  Rgba dress, dressDeep;
  Rgba trim;            // collar and hem
  double armTurn = 0;   // the right arm's raise in radians: 0 down at the side, pi/2 sideways
  double eyesOpen = 1;  // 1 open, 0 shut
  bool wink = false;    // only the left eye follows `eyesOpen`
  bool blush = false;
};

void DrawFigure(cairo_t* cr, double x, double y, double height, const Figure& figure);

}  // namespace content::title_art
