// The three faces of the story drawn smoothly with Cairo: Erize, Shiruco and Crleo, each with one
// head, hair and outfit reused by every portrait, cut-in, ending cut and bonus picture, so the
// heroine in the title looks like the heroine in the ending. Expressions and arm poses are
// parameters; blinking frames only change `eyes`, so a blink never moves anything else.
//
// A character is drawn around its head's centre at the origin of the current Cairo matrix, its
// head about 110 units wide; place it with AtPoint before drawing.
#pragma once

#include <cairo.h>

#include <functional>

#include "tools/content/palette.h"

namespace content::story {

enum class Eyes { Open, Half, Shut, Happy, Squeeze, Wink };
enum class Mouth { Smile, Grin, Talk, Open, Firm, Ouch, Sip, Smirk, Laugh };
enum class Brows { Calm, Raised, Fierce, Worried };
enum class Arms { None, Down, Wave, Cup, Sip, Wand, Point, Up, WindUp, Throw, Chin, Clasp, Bow };

struct Look {
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  Brows brows = Brows::Calm;
  Arms arms = Arms::None;
  bool blush = false;
  bool sweat = false;
  double tilt = 0;  // the head's turn in radians, positive leaning to the viewer's right
};

// How much of the character below the head is drawn, in units under the head's centre.
constexpr double BUST = 300;
constexpr double FULL_FIGURE = 520;

void DrawErize(cairo_t* cr, const Look& look, double bodyLength = BUST);
void DrawShiruco(cairo_t* cr, const Look& look, double bodyLength = BUST);
void DrawCrleo(cairo_t* cr, const Look& look, double bodyLength = BUST);

// Runs `draw` with the origin moved to (x, y) and units scaled by `scale`.
void AtPoint(cairo_t* cr, double x, double y, double scale, const std::function<void()>& draw);

// `from` moved `amount` (0..1) of the way to `to`: the in-between shades of a palette ramp.
Rgba Mix(Rgba from, Rgba to, double amount);

// Props held by the characters and used by the scenes around them.
void DrawTeacup(cairo_t* cr, double x, double y, double size);
void DrawBubble(cairo_t* cr, double x, double y, double radius);
void DrawSparkle(cairo_t* cr, double x, double y, double size, Rgba colour);

}  // namespace content::story
