// Portraits, cut-ins, the ending's pictures and the bonus scene's characters with their lines.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "tools/content/lettering.h"
#include "tools/content/painters.h"
#include "tools/content/scatter.h"
#include "tools/content/script_lines.h"
#include "tools/content/story_portraits.h"
#include "tools/content/title_art.h"
#include "tools/content/vector_art.h"

namespace content {

namespace {

using story::Arms;
using story::Brows;
using story::Eyes;
using story::Look;
using story::Mouth;

using CharacterDrawing = void (*)(cairo_t*, const Look&, double);

// A character whose head's centre is at (x, headY), its body reaching past the bottom edge.
void DrawStanding(cairo_t* cr, const FrameCanvas& canvas, CharacterDrawing character,
                  const Look& look, double x, double headY, double scale) {
  const double bodyLength = (canvas.height - headY) / scale + 10;
  story::AtPoint(cr, x, headY, scale, [&] { character(cr, look, bodyLength); });
}

// ---- Conversation portraits: a bust standing on the bottom edge of a 216 x 400 cell ----

// The talks lay a blink over frame 0 (frames 1 and 2: half shut, shut); the other frames are
// expressions the script calls for: Erize set on fighting, then hurt by the last spell.
constexpr Look ERIZE_TALK[] = {
    {.arms = Arms::Down},
    {.eyes = Eyes::Half, .arms = Arms::Down},
    {.eyes = Eyes::Shut, .arms = Arms::Down},
    {.mouth = Mouth::Firm, .brows = Brows::Fierce, .arms = Arms::Down},
    {.eyes = Eyes::Squeeze,
     .mouth = Mouth::Ouch,
     .brows = Brows::Worried,
     .arms = Arms::Down,
     .sweat = true,
     .tilt = -0.08},
};
// Shiruco does not blink in the prologue; her second face is her worried one.
constexpr Look SHIRUCO_TALK[] = {
    {.arms = Arms::Down},
    {.mouth = Mouth::Talk, .brows = Brows::Worried, .arms = Arms::Down},
};
constexpr Look CRLEO_TALK[] = {
    {.mouth = Mouth::Smirk, .arms = Arms::Down},
    {.eyes = Eyes::Half, .mouth = Mouth::Smirk, .arms = Arms::Down},
    {.eyes = Eyes::Shut, .mouth = Mouth::Smirk, .arms = Arms::Down},
};

void PaintErizeTalk(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawStanding(cr, canvas, story::DrawErize, ERIZE_TALK[info.frame], 96, 124, 1.1);
  });
}

void PaintShirucoTalk(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawStanding(cr, canvas, story::DrawShiruco, SHIRUCO_TALK[info.frame], 110, 132, 1.1);
  });
}

void PaintCrleoTalk(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawStanding(cr, canvas, story::DrawCrleo, CRLEO_TALK[info.frame], 108, 128, 0.95);
  });
}

// ---- The title portrait: Erize in a window of spring sky, her face clear of the logo ----

// The title lays its logo across the cell from y 167 down and its menu below that, so her head
// stays above them; her shoulders and dress run on behind both.
constexpr double TITLE_HEAD_X = 178;
constexpr double TITLE_HEAD_Y = 104;
constexpr double TITLE_SCALE = 1.2;

// The window behind her covers the title's white middle, cell x 74 to 301, with its lace.
constexpr title_art::SpringWindow TITLE_WINDOW{
    .left = 64, .right = 312, .sunX = TITLE_HEAD_X, .sunY = TITLE_HEAD_Y - 20, .hillsTop = 376};

// Frames 0 to 2 blink; 3 to 7 build up to a wink and a wave that the title holds for a while
// before playing them back; 8 and 9 move her mouth while the title's bubbles speak for her. Her
// hands rest together behind the menu, so only the waving one ever shows.
constexpr Look TITLE_ERIZE[] = {
    {.arms = Arms::Clasp},
    {.eyes = Eyes::Half, .arms = Arms::Clasp},
    {.eyes = Eyes::Shut, .arms = Arms::Clasp},
    {.mouth = Mouth::Grin, .arms = Arms::Clasp},
    {.eyes = Eyes::Happy, .mouth = Mouth::Grin, .arms = Arms::Clasp, .blush = true},
    {.eyes = Eyes::Happy, .mouth = Mouth::Laugh, .arms = Arms::Clasp, .blush = true, .tilt = 0.03},
    {.eyes = Eyes::Wink, .mouth = Mouth::Laugh, .arms = Arms::Wave, .blush = true, .tilt = 0.05},
    {.eyes = Eyes::Wink, .mouth = Mouth::Grin, .arms = Arms::Wave, .blush = true, .tilt = 0.07},
    {.mouth = Mouth::Talk, .brows = Brows::Raised, .arms = Arms::Clasp},
    {.mouth = Mouth::Open, .brows = Brows::Raised, .arms = Arms::Clasp},
};

void PaintTitlePortrait(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    title_art::DrawSpringWindow(cr, TITLE_WINDOW, canvas.height);
    DrawStanding(cr, canvas, story::DrawErize, TITLE_ERIZE[info.frame], TITLE_HEAD_X, TITLE_HEAD_Y,
                 TITLE_SCALE);
    if (info.frame == 7) {
      // A glint off the wink, in head units beside her shut eye.
      story::AtPoint(cr, TITLE_HEAD_X, TITLE_HEAD_Y, TITLE_SCALE, [&] {
        story::DrawSparkle(cr, 42, 0, 10, palette::WHITE);
        story::DrawSparkle(cr, 56, -17, 6, palette::GOLD_LIGHT);
      });
    }
  });
}

// ---- Cut-ins: a tall card that slides over the battle, the character bursting out of it ----

struct CardColours {
  Rgba light, deep, rays;
};

// The card is slanted, so the cut-in reads as a burst of action rather than a framed photo.
void CardPath(cairo_t* cr, const FrameCanvas& canvas) {
  cairo_move_to(cr, 22, 6);
  cairo_line_to(cr, canvas.width - 4, 26);
  cairo_line_to(cr, canvas.width - 22, canvas.height - 6);
  cairo_line_to(cr, 4, canvas.height - 26);
  cairo_close_path(cr);
}

void DrawCard(cairo_t* cr, const FrameCanvas& canvas, const CardColours& colours, int seed) {
  CardPath(cr, canvas);
  SetLinearGradient(cr, 0, 0, colours.light, canvas.width, canvas.height, colours.deep);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // Speed rays from a point above the head, their angles scattered a little per frame.
  const double cx = canvas.width * 0.5, cy = canvas.height * 0.28;
  for (int ray = 0; ray < 18; ++ray) {
    const double angle = (ray + 0.6 * ScatterUnit(seed * 31 + ray)) * 2 * std::numbers::pi / 18;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 500 * std::cos(angle - 0.05), cy + 500 * std::sin(angle - 0.05));
    cairo_line_to(cr, cx + 500 * std::cos(angle + 0.05), cy + 500 * std::sin(angle + 0.05));
    cairo_close_path(cr);
  }
  SetColour(cr, colours.rays, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  SetColour(cr, palette::OUTLINE);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Bubbles for Erize's bubble move, leaves of light for Shiruco's, stars for Crleo's.
enum class Burst { Bubbles, Steam, Leaves, Stars };

void DrawBurst(cairo_t* cr, const FrameCanvas& canvas, Burst burst, int seed) {
  for (int item = 0; item < 9; ++item) {
    const double x = 12 + ScatterUnit(seed * 97 + item * 2) * (canvas.width - 24);
    const double y = 12 + ScatterUnit(seed * 97 + item * 2 + 1) * (canvas.height - 40);
    const double size = 8 + 14 * ScatterUnit(seed * 13 + item);
    switch (burst) {
      case Burst::Bubbles:
        story::DrawBubble(cr, x, y, size);
        break;
      case Burst::Steam:
        HeartPath(cr, x, y, size * 1.4);
        SetColour(cr, palette::PETAL);
        FillAndOutline(cr, palette::OUTLINE, 2);
        break;
      case Burst::Leaves:
        story::DrawSparkle(cr, x, y, size, item % 2 == 0 ? palette::LEAF_LIGHT : palette::MINT);
        break;
      case Burst::Stars:
        StarPath(cr, x, y, size, size * 0.45, 0.3 * item);
        SetColour(cr, item % 2 == 0 ? palette::GOLD : palette::GOLD_LIGHT);
        FillAndOutline(cr, palette::OUTLINE, 2);
        break;
    }
  }
}

// Each move has its card: who stands on it, its colours and what bursts around them.
enum class Card { Bubble, Tea, Shiruco, Crleo };

struct CardLook {
  CharacterDrawing character;
  double x, headY, scale;
  CardColours colours;
  Burst burst;
};

const CardLook CARDS[] = {
    {story::DrawErize,
     96,
     150,
     0.9,
     {palette::SKY_LIGHT, palette::SKY_DARK, palette::WHITE},
     Burst::Bubbles},
    {story::DrawErize,
     96,
     150,
     0.9,
     {palette::PETAL_LIGHT, palette::PETAL_DARK, palette::CREAM_LIGHT},
     Burst::Steam},
    {story::DrawShiruco,
     100,
     150,
     0.9,
     {palette::LEAF_LIGHT, palette::LEAF_DARK, palette::CREAM_LIGHT},
     Burst::Leaves},
    {story::DrawCrleo,
     104,
     140,
     0.72,
     {palette::VIOLET_LIGHT, palette::NIGHT, palette::GOLD_LIGHT},
     Burst::Stars},
};

struct CutIn {
  Card card;
  Look look;
};

void PaintCutIn(const FrameInfo& info, const FrameCanvas& canvas, const CutIn& cut) {
  const CardLook& card = CARDS[static_cast<int>(cut.card)];
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawCard(cr, canvas, card.colours, info.frame + info.sheetIndex);
    DrawBurst(cr, canvas, card.burst, info.frame + 7 * info.sheetIndex);
    DrawStanding(cr, canvas, card.character, cut.look, card.x, card.headY, card.scale);
  });
}

// Frame 0 is the bubble move; 2 to 10 are Shiruco's move (3 and 4 flicker as she comes in,
// 2 holds, 5 to 10 play while she leaves); 11 to 15 are the tea move's sip, 16 to 20 its
// contented fade-out. Frame 1 is a spare wink of the bubble move.
const CutIn ERIZE_CUT_INS[] = {
    {Card::Bubble, {.mouth = Mouth::Grin, .brows = Brows::Fierce, .arms = Arms::Wand}},
    {Card::Bubble, {.eyes = Eyes::Wink, .mouth = Mouth::Grin, .arms = Arms::Wand}},
    {Card::Shiruco, {.mouth = Mouth::Firm, .brows = Brows::Fierce, .arms = Arms::WindUp}},
    {Card::Shiruco, {.mouth = Mouth::Smirk, .brows = Brows::Fierce, .arms = Arms::WindUp}},
    {Card::Shiruco, {.eyes = Eyes::Wink, .mouth = Mouth::Smirk, .arms = Arms::WindUp}},
    {Card::Shiruco, {.eyes = Eyes::Squeeze, .mouth = Mouth::Grin, .arms = Arms::Throw}},
    {Card::Shiruco, {.mouth = Mouth::Open, .brows = Brows::Fierce, .arms = Arms::Throw}},
    {Card::Shiruco, {.mouth = Mouth::Smile, .arms = Arms::Throw}},
    {Card::Shiruco, {.mouth = Mouth::Smirk, .arms = Arms::Down}},
    {Card::Shiruco, {.mouth = Mouth::Smile, .arms = Arms::Wave}},
    {Card::Shiruco, {.eyes = Eyes::Happy, .mouth = Mouth::Smile, .arms = Arms::Wave}},
    {Card::Tea, {.arms = Arms::Cup}},
    {Card::Tea, {.eyes = Eyes::Happy, .arms = Arms::Cup}},
    {Card::Tea, {.eyes = Eyes::Shut, .mouth = Mouth::Sip, .arms = Arms::Sip}},
    {Card::Tea, {.eyes = Eyes::Shut, .mouth = Mouth::Sip, .arms = Arms::Sip, .blush = true}},
    {Card::Tea, {.eyes = Eyes::Happy, .mouth = Mouth::Sip, .arms = Arms::Sip, .blush = true}},
    {Card::Tea, {.eyes = Eyes::Happy, .arms = Arms::Cup, .blush = true}},
    {Card::Tea, {.eyes = Eyes::Happy, .mouth = Mouth::Grin, .arms = Arms::Cup, .blush = true}},
    {Card::Tea, {.eyes = Eyes::Shut, .arms = Arms::Cup, .blush = true, .tilt = 0.06}},
    {Card::Tea, {.eyes = Eyes::Shut, .mouth = Mouth::Talk, .arms = Arms::Cup, .tilt = 0.1}},
    {Card::Tea, {.eyes = Eyes::Happy, .mouth = Mouth::Laugh, .arms = Arms::Cup, .blush = true}},
};

// One pose per attack's opening; the last two are zoomed up for the two strongest attacks.
const CutIn CRLEO_CUT_INS[] = {
    {Card::Crleo, {.mouth = Mouth::Grin, .arms = Arms::Point}},
    {Card::Crleo, {.eyes = Eyes::Happy, .mouth = Mouth::Laugh, .arms = Arms::Up}},
    {Card::Crleo, {.mouth = Mouth::Smirk, .arms = Arms::Chin}},
    {Card::Crleo, {.mouth = Mouth::Laugh, .brows = Brows::Fierce, .arms = Arms::Up}},
    {Card::Crleo, {.eyes = Eyes::Half, .mouth = Mouth::Smirk, .arms = Arms::Bow}},
    {Card::Crleo, {.mouth = Mouth::Smirk, .brows = Brows::Fierce, .arms = Arms::Point}},
    {Card::Crleo, {.eyes = Eyes::Wink, .mouth = Mouth::Grin, .arms = Arms::Wave}},
};

void PaintErizeCutIn(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintCutIn(info, canvas, ERIZE_CUT_INS[info.frame]);
}

void PaintCrleoCutIn(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintCutIn(info, canvas, CRLEO_CUT_INS[info.frame]);
}

// ---- Erize in her blue costume, full figure, in the middle of the bonus room ----

// Frames 0 to 2 are the second look (after the costume change: a wave), 3 to 5 the first (a
// shy pose); each as eyes open, half shut, shut.
constexpr Look COSTUME_LOOKS[] = {
    {.mouth = Mouth::Grin, .arms = Arms::Wave},
    {.eyes = Eyes::Half, .mouth = Mouth::Grin, .arms = Arms::Wave},
    {.eyes = Eyes::Shut, .mouth = Mouth::Grin, .arms = Arms::Wave},
    {.arms = Arms::Clasp, .blush = true},
    {.eyes = Eyes::Half, .arms = Arms::Clasp, .blush = true},
    {.eyes = Eyes::Shut, .arms = Arms::Clasp, .blush = true},
};

// The second look's big white bow at the waist, the one she is proud of.
void DrawWaistBow(cairo_t* cr) {
  for (int side : {-1, 1}) {
    cairo_move_to(cr, side * 8, 196);
    cairo_curve_to(cr, side * 30, 236, side * 40, 262, side * 34, 286);
    cairo_line_to(cr, side * 18, 276);
    cairo_curve_to(cr, side * 20, 250, side * 10, 226, side * 2, 200);
    cairo_close_path(cr);
    SetColour(cr, palette::WHITE);
    FillAndOutline(cr, palette::OUTLINE, 2.5);
    cairo_move_to(cr, 0, 192);
    cairo_curve_to(cr, side * 50, 150, side * 78, 200, side * 60, 222);
    cairo_curve_to(cr, side * 44, 236, side * 20, 214, 0, 192);
    cairo_close_path(cr);
    SetLinearGradient(cr, 0, 160, palette::WHITE, 0, 230, palette::CREAM_DARK);
    FillAndOutline(cr, palette::OUTLINE, 2.5);
  }
  cairo_arc(cr, 0, 194, 11, 0, 2 * std::numbers::pi);
  SetColour(cr, palette::BLUE_LIGHT);
  FillAndOutline(cr, palette::OUTLINE, 2.5);
}

void PaintCostumeErize(const FrameInfo& info, const FrameCanvas& canvas) {
  const bool secondLook = info.frame < 3;
  PaintVector(canvas, [&](cairo_t* cr) {
    story::AtPoint(cr, 90, 68, 0.74, [&] {
      story::DrawErize(cr, COSTUME_LOOKS[info.frame], story::FULL_FIGURE);
      if (secondLook) DrawWaistBow(cr);
    });
    if (secondLook) {
      story::DrawSparkle(cr, 30, 60, 10, palette::GOLD_LIGHT);
      story::DrawSparkle(cr, 170, 250, 8, palette::WHITE);
    }
  });
}

// ---- Crleo on the game-over screen, gloating over the night sky ----

// 0 to 2 blink, 3 is his chuckle, 4 and 5 move his mouth while the bubbles speak.
constexpr Look GAME_OVER_CRLEO[] = {
    {.mouth = Mouth::Smirk, .arms = Arms::Chin},
    {.eyes = Eyes::Half, .mouth = Mouth::Smirk, .arms = Arms::Chin},
    {.eyes = Eyes::Shut, .mouth = Mouth::Smirk, .arms = Arms::Chin},
    {.eyes = Eyes::Happy, .mouth = Mouth::Laugh, .arms = Arms::Chin, .tilt = -0.06},
    {.mouth = Mouth::Talk, .arms = Arms::Chin},
    {.mouth = Mouth::Laugh, .arms = Arms::Chin},
};

void PaintGameOverCrleo(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawStanding(cr, canvas, story::DrawCrleo, GAME_OVER_CRLEO[info.frame], 150, 150, 1.25);
  });
}

// ---- The ending's cuts, 640 x 480 ----

void FillSky(cairo_t* cr, Rgba top, Rgba bottom) {
  SetLinearGradient(cr, 0, 0, top, 0, 480, bottom);
  cairo_paint(cr);
}

void DrawHill(cairo_t* cr, double top, Rgba light, Rgba deep) {
  cairo_move_to(cr, 0, top + 40);
  cairo_curve_to(cr, 200, top - 20, 440, top + 30, 640, top);
  cairo_line_to(cr, 640, 480);
  cairo_line_to(cr, 0, 480);
  cairo_close_path(cr);
  SetLinearGradient(cr, 0, top, light, 0, 480, deep);
  FillAndOutline(cr, palette::OUTLINE, 3);
}

void DrawPetals(cairo_t* cr, int seed, int count) {
  for (int petal = 0; petal < count; ++petal) {
    const double x = ScatterUnit(seed + petal * 3) * 640,
                 y = ScatterUnit(seed + petal * 3 + 1) * 480;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ScatterUnit(seed + petal * 3 + 2) * 6.28);
    cairo_scale(cr, 7, 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    SetColour(cr, palette::PETAL, 0.8);
    cairo_fill(cr);
  }
}

// A soft cream edge around a full-screen cut, like the margin of a storybook's page.
void DrawPageEdge(cairo_t* cr) {
  cairo_pattern_t* edge = cairo_pattern_create_radial(320, 240, 200, 320, 240, 420);
  cairo_pattern_add_color_stop_rgba(edge, 0, 1, 1, 1, 0);
  const Rgba cream = palette::CREAM_LIGHT;
  cairo_pattern_add_color_stop_rgba(edge, 1, cream.r / 255.0, cream.g / 255.0, cream.b / 255.0,
                                    0.7);
  cairo_set_source(cr, edge);
  cairo_pattern_destroy(edge);
  cairo_paint(cr);
}

void DrawTable(cairo_t* cr, double top) {
  cairo_rectangle(cr, -20, top, 680, 480 - top + 20);
  SetLinearGradient(cr, 0, top, palette::WOOD_LIGHT, 0, 480, palette::WOOD_DARK);
  FillAndOutline(cr, palette::OUTLINE, 3);
  cairo_rectangle(cr, -20, top, 680, 14);
  SetColour(cr, palette::CREAM_LIGHT);
  FillAndOutline(cr, palette::OUTLINE, 2);
}

// Cut 1 and the parade: Erize floating down, waving, on nothing but air.
void EndingFloating(cairo_t* cr, Eyes eyes) {
  for (int bubble = 0; bubble < 14; ++bubble) {
    story::DrawBubble(cr, 20 + ScatterUnit(bubble * 3 + 70) * 400,
                      30 + ScatterUnit(bubble * 3 + 71) * 430,
                      7 + 16 * ScatterUnit(bubble * 3 + 72));
  }
  story::AtPoint(cr, 170, 120, 0.66, [&] {
    story::DrawErize(cr, {.eyes = eyes, .mouth = Mouth::Grin, .arms = Arms::Wave, .blush = true},
                     story::FULL_FIGURE);
  });
  story::DrawSparkle(cr, 260, 90, 12, palette::GOLD_LIGHT);
  story::DrawSparkle(cr, 70, 200, 9, palette::WHITE);
}

// Cut 5: tea on the lawn, a bubble rising from her cup on the right of her.
void EndingTea(cairo_t* cr, Eyes eyes) {
  FillSky(cr, palette::SKY_LIGHT, palette::CREAM_LIGHT);
  title_art::DrawCloud(cr, 420, 80, 90);
  title_art::DrawCloud(cr, 560, 170, 70);
  DrawHill(cr, 300, palette::LEAF_LIGHT, palette::LEAF);
  DrawPetals(cr, 5, 14);
  story::AtPoint(cr, 170, 200, 1.0, [&] {
    story::DrawErize(cr, {.eyes = eyes, .mouth = Mouth::Smile, .arms = Arms::Cup, .blush = true});
  });
  DrawTable(cr, 400);
  DrawPageEdge(cr);
}

// Cut 10: an evening; Erize makes a wish, Shiruco joins her, and Crleo peeks in last.
void EndingEvening(cairo_t* cr, Eyes eyes) {
  FillSky(cr, palette::PETAL_LIGHT, palette::ORANGE);
  for (int star = 0; star < 6; ++star) {
    story::DrawSparkle(cr, 60 + ScatterUnit(star * 2 + 40) * 520,
                       20 + ScatterUnit(star * 2 + 41) * 120, 6, palette::CREAM_LIGHT);
  }
  DrawHill(cr, 360, palette::LEAF, palette::LEAF_DEEP);
  story::AtPoint(cr, 130, 250, 0.95, [&] {
    story::DrawErize(cr, {.eyes = eyes, .mouth = Mouth::Smile, .arms = Arms::Clasp, .tilt = -0.08});
  });
  DrawPageEdge(cr);
}

void EndingShirucoJoins(cairo_t* cr) {
  story::AtPoint(cr, 290, 320, 0.8, [&] {
    story::DrawShiruco(cr, {.mouth = Mouth::Smile, .arms = Arms::Wave, .tilt = 0.06});
  });
}

void EndingCrleoPeeks(cairo_t* cr) {
  // He leans in from the right edge below the staff names, leaving the heart above clear.
  story::AtPoint(cr, 590, 380, 0.75, [&] {
    story::DrawCrleo(cr, {.mouth = Mouth::Smile,
                          .brows = Brows::Worried,
                          .arms = Arms::Wave,
                          .blush = true,
                          .sweat = true,
                          .tilt = -0.25});
  });
}

// The spare cut: the three at one table, the quarrel over.
void EndingTeaForThree(cairo_t* cr) {
  FillSky(cr, palette::CREAM_LIGHT, palette::PETAL_LIGHT);
  DrawPetals(cr, 11, 20);
  story::AtPoint(cr, 130, 230, 0.8, [&] {
    story::DrawShiruco(cr, {.eyes = Eyes::Happy, .arms = Arms::Cup, .tilt = 0.05});
  });
  story::AtPoint(cr, 510, 210, 0.72, [&] {
    story::DrawCrleo(cr, {.mouth = Mouth::Smirk, .arms = Arms::Sip, .blush = true});
  });
  story::AtPoint(cr, 320, 250, 0.9, [&] {
    story::DrawErize(cr, {.eyes = Eyes::Happy, .mouth = Mouth::Laugh, .arms = Arms::Cup});
  });
  DrawTable(cr, 420);
  DrawPageEdge(cr);
}

// Cut 20: a tiny cup that sits on her palm and later flies off to the top right.
void EndingFarewell(cairo_t* cr, Eyes eyes) {
  FillSky(cr, palette::SKY, palette::CREAM_LIGHT);
  title_art::DrawCloud(cr, 110, 70, 80);
  title_art::DrawCloud(cr, 560, 300, 100);
  DrawHill(cr, 380, palette::LEAF_LIGHT, palette::LEAF_DARK);
  DrawPetals(cr, 23, 12);
  story::AtPoint(cr, 172, 162, 1.0, [&] {
    story::DrawErize(cr, {.eyes = eyes, .mouth = Mouth::Smile, .arms = Arms::Wave});
  });
  DrawPageEdge(cr);
}

// Frames by cut: 0 to 2 float (blinking), 3 to 5 tea, 6 to 8 the evening, 9 Shiruco and 10
// Crleo laid over it, 11 the spare, 12 to 14 the farewell.
void PaintEnding(const FrameInfo& info, const FrameCanvas& canvas) {
  constexpr Eyes BLINK[] = {Eyes::Open, Eyes::Half, Eyes::Shut};
  PaintVector(canvas, [&](cairo_t* cr) {
    const int frame = info.frame;
    if (frame <= 2) {
      EndingFloating(cr, BLINK[frame]);
    } else if (frame <= 5) {
      EndingTea(cr, BLINK[frame - 3]);
    } else if (frame <= 8) {
      EndingEvening(cr, BLINK[frame - 6]);
    } else if (frame == 9) {
      EndingShirucoJoins(cr);
    } else if (frame == 10) {
      EndingCrleoPeeks(cr);
    } else if (frame == 11) {
      EndingTeaForThree(cr);
    } else {
      EndingFarewell(cr, BLINK[frame - 12]);
    }
  });
}

// ---- The bonus scene: a character and a line, in one of four places around Erize ----

constexpr TextStyle LINE_STYLE{
    .size = 17, .colour = palette::INK, .outline = palette::WHITE, .outlineWidth = 3};

// The line's style at the largest size, up to LINE_STYLE's, at which its longest written line
// fits `width` unbroken, so lines break only where the writer broke them.
TextStyle FittedLineStyle(const std::string& line, double width) {
  TextStyle style = LINE_STYLE;
  while (style.size > 9 && MeasureText(line, 10000, style).width > width) {
    style.size -= 0.5;
  }
  return style;
}

// A light speech bubble with its tail pointing at the speaker, and the line inside it.
void DrawLineBubble(cairo_t* cr, double x, double y, double w, double h, double tailX, double tailY,
                    const std::string& line) {
  const double tailBase = std::clamp(tailX, x + 24, x + w - 24);
  const double edgeY = tailY > y + h ? y + h : y;
  RoundedRectangle(cr, x + 3, y + 4, w, h, 16);
  SetColour(cr, palette::OUTLINE, 0.25);
  cairo_fill(cr);
  RoundedRectangle(cr, x, y, w, h, 16);
  if (tailY > y + h || tailY < y) {
    cairo_move_to(cr, tailBase - 12, edgeY);
    cairo_line_to(cr, tailX, tailY);
    cairo_line_to(cr, tailBase + 12, edgeY);
  } else {
    const double edgeX = tailX < x ? x : x + w;
    cairo_move_to(cr, edgeX, tailY - 12);
    cairo_line_to(cr, tailX, tailY);
    cairo_line_to(cr, edgeX, tailY + 12);
  }
  SetLinearGradient(cr, 0, y, palette::WHITE, 0, y + h, palette::CREAM_LIGHT);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  FillAndOutline(cr, palette::OUTLINE, 2.5);
  DrawTextInBox(cr, line, x + 10, y + 6, w - 20, h - 12, FittedLineStyle(line, w - 20));
}

// The host of the show: a rabbit in a bow tie, the kind that hops about the grounds.
void DrawRabbitHost(cairo_t* cr, double x, double y) {
  cairo_new_path(cr);
  story::AtPoint(cr, x, y, 0.9, [&] {
    for (int side : {-1, 1}) {
      cairo_save(cr);
      cairo_translate(cr, side * 12, -26);
      cairo_rotate(cr, side * 0.18);
      cairo_scale(cr, 9, 26);
      cairo_arc(cr, 0, -0.8, 1, 0, 2 * std::numbers::pi);
      cairo_restore(cr);
      SetColour(cr, palette::WHITE);
      FillAndOutline(cr, palette::OUTLINE, 2.5);
      cairo_save(cr);
      cairo_translate(cr, side * 12, -26);
      cairo_rotate(cr, side * 0.18);
      cairo_scale(cr, 4, 18);
      cairo_arc(cr, 0, -0.9, 1, 0, 2 * std::numbers::pi);
      cairo_restore(cr);
      SetColour(cr, palette::PETAL);
      cairo_fill(cr);
    }
    cairo_arc(cr, 0, 0, 28, 0, 2 * std::numbers::pi);
    SetRadialGradient(cr, -8, -8, 34, palette::WHITE, palette::STONE_LIGHT);
    FillAndOutline(cr, palette::OUTLINE, 2.5);
    for (int side : {-1, 1}) {
      cairo_arc(cr, side * 10, -2, 4, 0, 2 * std::numbers::pi);
      SetColour(cr, palette::OUTLINE);
      cairo_fill(cr);
      cairo_arc(cr, side * 17, 8, 5, 0, 2 * std::numbers::pi);
      SetColour(cr, palette::PETAL, 0.6);
      cairo_fill(cr);
    }
    cairo_move_to(cr, -5, 7);
    cairo_curve_to(cr, -2, 12, 2, 12, 5, 7);
    SetColour(cr, palette::OUTLINE);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
      cairo_move_to(cr, 0, 30);
      cairo_line_to(cr, side * 14, 22);
      cairo_line_to(cr, side * 14, 38);
      cairo_close_path(cr);
      SetColour(cr, palette::RED);
      FillAndOutline(cr, palette::OUTLINE, 2);
    }
  });
}

// Shiruco at the top left: her head at the bottom left, the bubble above and right of it. Her
// face follows her lines: dry, worried at the stuck zip, pleased by the second look.
constexpr Look SHIRUCO_LINES[] = {
    {.mouth = Mouth::Smirk},
    {.eyes = Eyes::Half, .mouth = Mouth::Smirk},
    {.mouth = Mouth::Talk},
    {.eyes = Eyes::Half, .mouth = Mouth::Firm},
    {.eyes = Eyes::Half, .mouth = Mouth::Firm},
    {.mouth = Mouth::Smile},
    {.mouth = Mouth::Talk, .brows = Brows::Worried},
    {.mouth = Mouth::Firm, .brows = Brows::Worried, .sweat = true},
    {.eyes = Eyes::Happy, .mouth = Mouth::Smile},
    {.mouth = Mouth::Smirk},
    {.eyes = Eyes::Happy, .mouth = Mouth::Grin},
    {.mouth = Mouth::Open, .brows = Brows::Raised, .blush = true},
};

void PaintShirucoLine(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawStanding(cr, canvas, story::DrawShiruco, SHIRUCO_LINES[info.frame], 52, 126, 0.48);
    DrawLineBubble(cr, 74, 6, 170, 92, 84, 112, ScriptLine(info.sheetName, info.frame));
  });
}

// Erize at the bottom left, in her blue costume, cheerful, then firm about the cake, then
// teasing Crleo.
constexpr Look ERIZE_LINES[] = {
    {.mouth = Mouth::Grin},
    {.mouth = Mouth::Talk, .brows = Brows::Worried, .sweat = true},
    {.mouth = Mouth::Laugh, .brows = Brows::Raised},
    {.mouth = Mouth::Firm, .brows = Brows::Fierce},
    {.eyes = Eyes::Wink, .mouth = Mouth::Grin},
    {.mouth = Mouth::Grin, .brows = Brows::Fierce},
    {.eyes = Eyes::Happy, .mouth = Mouth::Laugh},
    {.eyes = Eyes::Happy, .mouth = Mouth::Grin, .blush = true},
    {.eyes = Eyes::Half, .mouth = Mouth::Smirk},
    {.eyes = Eyes::Happy, .mouth = Mouth::Laugh, .blush = true},
    {.eyes = Eyes::Wink, .mouth = Mouth::Laugh, .blush = true},
};

void PaintErizeLine(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawStanding(cr, canvas, story::DrawErize, ERIZE_LINES[info.frame], 56, 82, 0.5);
    DrawLineBubble(cr, 118, 14, 196, 116, 100, 70, ScriptLine(info.sheetName, info.frame));
  });
}

// The rabbit host at the top right, its bubble to its left, starting clear of the face of
// Erize, who stands in the middle of the stage just beside it.
void PaintHostLine(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawLineBubble(cr, 22, 12, 210, 80, 246, 56, ScriptLine(info.sheetName, info.frame));
    DrawRabbitHost(cr, 268, 64);
  });
}

// Crleo at the bottom right, tall under his bubble: a grand entrance, a smug claim, a strict
// judge, and at last a blush.
constexpr Look CRLEO_LINES[] = {
    {.mouth = Mouth::Laugh, .brows = Brows::Raised, .arms = Arms::Bow},
    {.eyes = Eyes::Half, .mouth = Mouth::Smirk, .arms = Arms::Chin},
    {.mouth = Mouth::Firm, .brows = Brows::Fierce, .arms = Arms::Point},
    {.eyes = Eyes::Shut,
     .mouth = Mouth::Firm,
     .brows = Brows::Worried,
     .arms = Arms::Chin,
     .blush = true,
     .sweat = true},
};

void PaintCrleoLine(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawStanding(cr, canvas, story::DrawCrleo, CRLEO_LINES[info.frame], 136, 200, 0.6);
    DrawLineBubble(cr, 6, 6, 228, 112, 130, 140, ScriptLine(info.sheetName, info.frame));
  });
}

const SheetPainter PAINTERS[] = {
    {"aaabbb/erizetitlegazou.png", &PaintTitlePortrait},
    {"aaabbb/erizekaiwa.png", &PaintErizeTalk},
    {"aaabbb/shirucokaiwa.png", &PaintShirucoTalk},
    {"aaabbb/crleokaiwa.png", &PaintCrleoTalk},
    {"aaabbb/erizebom_cg.png", &PaintErizeCutIn},
    {"aaabbb/crleobom_cg.png", &PaintCrleoCutIn},
    {"aaabbb/aoishouerize.png", &PaintCostumeErize},
    {"aaabbb/crleopatipati.png", &PaintGameOverCrleo},
    {"aaabbb/enderize.png", &PaintEnding},
    {"aaabbb/kyaraleftup.png", &PaintShirucoLine},
    {"aaabbb/kyaraleftdown.png", &PaintErizeLine},
    {"aaabbb/kyararightup.png", &PaintHostLine},
    {"aaabbb/kyararightdown.png", &PaintCrleoLine},
};

}  // namespace

std::span<const SheetPainter> StoryPainters() { return PAINTERS; }

}  // namespace content
