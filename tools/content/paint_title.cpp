// The title screen, the music box, the game-over screen and the ending's vector pictures.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/content/lettering.h"
#include "tools/content/painters.h"
#include "tools/content/palette.h"
#include "tools/content/script_lines.h"
#include "tools/content/title_art.h"
#include "tools/content/vector_art.h"

namespace content {

namespace {

using title_art::DrawFigure;
using title_art::DrawLettered;
using title_art::DrawPetal;
using title_art::DrawSoapBubble;
using title_art::DrawSparkle;
using title_art::DrawSpeechBubble;
using title_art::Figure;
using title_art::LetteredWidth;
using title_art::LetteringStyle;
using title_art::LetterPose;
using title_art::Scatter;
namespace p = palette;

constexpr double PI = std::numbers::pi;
constexpr double TAU = 2 * PI;
// A five-pointed star looks the same every fifth of a turn, so its spin loops there.
constexpr double STAR_SYMMETRY = TAU / 5;

double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

// Grows past its end and settles back: a picture popping into place.
double EaseOutBack(double t) {
  const double c = 1.9;
  const double u = t - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  EllipsePath(cr, cx, cy, rx, ry);
  cairo_fill(cr);
}

// A star with a gold body, a lighter heart, a dark edge and a glow around it.
void DrawStar(cairo_t* cr, double cx, double cy, double radius, double turn, Rgba light, Rgba deep,
              Rgba edge, double glow) {
  if (glow > 0) {
    SetRadialGradient(cr, cx, cy, radius * 1.5, p::Faded(p::YELLOW, 0.45 * glow),
                      p::Faded(p::YELLOW, 0));
    cairo_arc(cr, cx, cy, radius * 1.5, 0, TAU);
    cairo_fill(cr);
  }
  StarPath(cr, cx, cy, radius, radius * 0.46, turn);
  SetLinearGradient(cr, cx - radius, cy - radius, light, cx + radius, cy + radius, deep);
  FillAndOutline(cr, edge, std::max(1.2, radius * 0.07));
  StarPath(cr, cx - radius * 0.05, cy - radius * 0.05, radius * 0.5, radius * 0.23, turn);
  SetColour(cr, p::WHITE, 0.5);
  cairo_fill(cr);
}

void DrawBlossom(cairo_t* cr, double cx, double cy, double radius, double turn, double alpha) {
  for (int petal = 0; petal < 5; ++petal) {
    const double angle = turn + petal * TAU / 5;
    DrawPetal(cr, cx + radius * 0.5 * std::cos(angle), cy + radius * 0.5 * std::sin(angle), radius,
              angle, 1, alpha);
  }
  SetColour(cr, p::PETAL_DARK, alpha);
  cairo_arc(cr, cx, cy, radius * 0.2, 0, TAU);
  cairo_fill(cr);
  SetColour(cr, p::YELLOW, alpha);
  for (int dot = 0; dot < 5; ++dot) {
    const double angle = turn + (dot + 0.5) * TAU / 5;
    cairo_arc(cr, cx + radius * 0.28 * std::cos(angle), cy + radius * 0.28 * std::sin(angle),
              radius * 0.06, 0, TAU);
    cairo_fill(cr);
  }
}

// ---- The logo ------------------------------------------------------------------------------

constexpr std::string_view LOGO = "Velmora";
constexpr LetteringStyle LOGO_STYLE{.size = 36,
                                    .stretch = 1.35,
                                    .tracking = 7,
                                    .brush = 8,
                                    .top = p::PETAL_LIGHT,
                                    .bottom = p::PETAL_DARK,
                                    .rim = p::PETAL_DEEP,
                                    .halo = p::WHITE,
                                    .haloWidth = 2.5};
constexpr double LOGO_BASELINE = 52;
// Frames 1 to 7 light the letters up one by one; frames 8 to 37 send a wave through them, which
// starts and ends clear of the word so it joins the plain logo of frame 0 either way round.
constexpr int LOGO_LIGHT_FRAMES = 7;
constexpr int LOGO_WAVE_FIRST = 8;
constexpr int LOGO_WAVE_LAST = 37;

double LogoLeft(double cellWidth) { return (cellWidth - LetteredWidth(LOGO, LOGO_STYLE)) / 2; }

double LogoLetterCentre(double cellWidth, double index) {
  const double step = LetteredWidth(LOGO, LOGO_STYLE) / LOGO.size();
  return LogoLeft(cellWidth) + (index + 0.5) * step;
}

std::array<LetterPose, LOGO.size()> LogoPoses(int frame, double* sparkleAt) {
  std::array<LetterPose, LOGO.size()> poses{};
  *sparkleAt = -1;
  if (frame >= 1 && frame <= LOGO_LIGHT_FRAMES) {
    for (int i = 0; i < frame; ++i)
      poses[i].glow = 1;
    poses[frame - 1].dy = -3;
    *sparkleAt = frame - 1;
  } else if (frame >= LOGO_WAVE_FIRST) {
    const double progress =
        static_cast<double>(frame - LOGO_WAVE_FIRST) / (LOGO_WAVE_LAST - LOGO_WAVE_FIRST);
    const double crest = -2.6 + progress * (LOGO.size() + 4.2);
    for (size_t i = 0; i < LOGO.size(); ++i) {
      const double away = i - crest;
      const double bump = std::exp(-away * away / 0.8);
      poses[i] = {.dy = -5 * bump, .turn = 0.08 * away * bump, .glow = 0.55 * bump};
    }
    if (crest > -0.5 && crest < LOGO.size() - 0.5) *sparkleAt = crest;
  }
  return poses;
}

void PaintLogo(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    double sparkleAt;
    const auto poses = LogoPoses(info.frame, &sparkleAt);
    DrawLettered(cr, LOGO, LogoLeft(canvas.width), LOGO_BASELINE, LOGO_STYLE, poses);
    // A blossom caught on the curl of the V, the grounds' flower.
    DrawBlossom(cr, LogoLeft(canvas.width) + 2, 17 + poses[0].dy, 11, 0.4, 1);
    if (sparkleAt >= 0) {
      DrawSparkle(cr, LogoLetterCentre(canvas.width, sparkleAt) + 12, 12, 9, info.frame * 0.3,
                  p::GOLD);
    }
  });
}

// ---- Speech bubbles ------------------------------------------------------------------------

// Frames 0 to 3: Erize's bubble on the title, empty and then with each of her three lines; 4:
// the music notes beside it; 5 and 6: Crleo's bubble on the game-over screen, empty and with
// his line; 7: his little aside; 8 to 15: spare empty bubbles, their tails all round the clock.
constexpr int ERIZE_LINES_LAST = 3;
constexpr int NOTES_FRAME = 4;
constexpr int CRLEO_BUBBLE = 5;
constexpr int CRLEO_LINE = 6;
constexpr int CRLEO_ASIDE = 7;

TextStyle BubbleText(double size) {
  return {.size = size, .weight = Weight::Body, .colour = p::INK};
}

void DrawNote(cairo_t* cr, double x, double y, Rgba colour) {
  SetColour(cr, colour);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -0.35);
  FillEllipse(cr, 0, 0, 7, 5);
  cairo_restore(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, x + 6, y - 1);
  cairo_line_to(cr, x + 6, y - 30);
  cairo_curve_to(cr, x + 12, y - 24, x + 18, y - 22, x + 16, y - 12);
  cairo_stroke(cr);
}

void PaintBubble(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const int frame = info.frame;
    if (frame <= ERIZE_LINES_LAST) {
      DrawSpeechBubble(cr, 8, 4, 186, 94, 6, 116, p::PETAL_DARK);
      if (frame > 0) {
        DrawTextInBox(cr, ScriptLine(info.sheetName, frame), 22, 16, 158, 66, BubbleText(15));
      }
    } else if (frame == NOTES_FRAME) {
      // Only the left edge of this frame is on the screen, beside Erize's bubble and clear of it.
      HeartPath(cr, 128, 20, 18);
      SetColour(cr, p::PETAL);
      FillAndOutline(cr, p::PETAL_DEEP, 1.5);
      DrawNote(cr, 112, 76, p::PETAL_DARK);
      DrawNote(cr, 134, 108, p::SKY_DEEP);
      DrawSparkle(cr, 148, 46, 8, 0.2, p::GOLD);
    } else if (frame == CRLEO_BUBBLE || frame == CRLEO_LINE) {
      DrawSpeechBubble(cr, 14, 6, 182, 100, 0, 96, p::VIOLET_DARK);
      if (frame == CRLEO_LINE) {
        DrawTextInBox(cr, ScriptLine(info.sheetName, frame), 30, 18, 150, 74, BubbleText(15));
      }
    } else if (frame == CRLEO_ASIDE) {
      DrawSpeechBubble(cr, 110, 6, 86, 54, 98, 78, p::VIOLET_DARK);
      TextStyle aside = BubbleText(15);
      aside.weight = Weight::Title;
      aside.colour = p::VIOLET_DARK;
      DrawTextInBox(cr, ScriptLine(info.sheetName, frame), 116, 12, 74, 42, aside);
    } else {
      const double turn = (frame - 8) * TAU / 8;
      DrawSpeechBubble(cr, 20, 16, 160, 82, 100 + 98 * std::cos(turn), 57 + 60 * std::sin(turn),
                       p::PETAL_DARK);
    }
  });
}

// ---- Petals --------------------------------------------------------------------------------

// The branch reaching in from the top left corner; frames 1 and 2 are a gust swaying it.
struct Bloom {
  double x, y, radius, turn;
};
constexpr Bloom BRANCH_BLOOMS[] = {
    {44, 34, 22, 0.3},  {92, 58, 26, 1.1},   {132, 40, 20, 0.7}, {160, 86, 24, 0.1},
    {206, 78, 21, 0.9}, {118, 112, 19, 1.4}, {22, 78, 18, 0.5},  {236, 112, 16, 1.2},
};

void PaintBranch(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const double sway = info.frame * 0.035;
    cairo_rotate(cr, sway);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [width, colour] : {std::pair{10.0, p::OUTLINE}, {7.0, p::WOOD_DARK}}) {
      SetColour(cr, colour);
      cairo_set_line_width(cr, width);
      cairo_move_to(cr, -10, 10);
      cairo_curve_to(cr, 60, 30, 120, 50, 240, 104);
      cairo_move_to(cr, 80, 46);
      cairo_curve_to(cr, 100, 70, 110, 90, 118, 112);
      cairo_move_to(cr, 150, 66);
      cairo_curve_to(cr, 160, 50, 150, 44, 132, 40);
      cairo_stroke(cr);
    }
    for (size_t i = 0; i < std::size(BRANCH_BLOOMS); ++i) {
      const Bloom& bloom = BRANCH_BLOOMS[i];
      const double flutter = info.frame * 0.12 * (i % 2 == 0 ? 1 : -1);
      DrawBlossom(cr, bloom.x, bloom.y, bloom.radius, bloom.turn + flutter, 1);
    }
    // At the height of the gust a petal lets go of the outermost flower.
    if (info.frame == 2) DrawPetal(cr, 244, 142, 14, 2.2, 0.6);
  });
}

// A handful of petals shaken from the branch, falling and fading over the 20 frames.
constexpr int SHAKEN_PETALS = 16;
constexpr int SHAKE_FRAMES = 20;

void PaintShakenPetals(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const double f = info.frame;
    const double alpha = Clamp01((SHAKE_FRAMES - f) / 6);
    for (int i = 0; i < SHAKEN_PETALS; ++i) {
      const double startX = 15 + 215 * Scatter(6, i);
      const double startY = -10 + 40 * Scatter(7, i);
      const double fall = 3 + 2.5 * Scatter(8, i);
      const double phase = TAU * Scatter(9, i);
      const double x = startX + f * 1.8 + 7 * std::sin(f * 0.5 + phase);
      const double y = startY + f * fall;
      DrawPetal(cr, x, y, 12 + 6 * Scatter(10, i), phase + f * 0.35, std::cos(f * 0.6 + phase),
                alpha);
    }
  });
}

// Ten kinds of falling petal, each turning over in a loop of ten frames; the last kind is a
// whole flower spinning on the breeze.
constexpr int PETAL_LOOP = 10;
constexpr int FLOWER_KIND = 9;

void PaintFallingPetal(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const int kind = info.frame / PETAL_LOOP;
    const double turn = TAU * (info.frame % PETAL_LOOP) / PETAL_LOOP;
    if (kind == FLOWER_KIND) {
      DrawBlossom(cr, 16, 16, 11, turn / 5, 1);
      return;
    }
    const double direction = kind % 2 == 0 ? 1 : -1;
    const double length = 14 + (kind % 3) * 3;
    DrawPetal(cr, 16, 16, length, direction * turn + kind * 0.7, std::cos(turn + kind));
  });
}

// Strips of petals blown across the pink margins: frames 0 to 2 are carried to the left, 3 to 5
// to the right, so each petal lies along its way with a streak of wind behind it.
constexpr int STRIP_PETALS = 22;

void PaintPetalGust(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const double heading = info.frame < 3 ? PI : 0;
    const uint32_t seed = 20 + info.frame;
    for (int i = 0; i < STRIP_PETALS; ++i) {
      const double x = 14 + 172 * Scatter(seed, 3 * i);
      const double y = 10 + 460 * (i + Scatter(seed, 3 * i + 1)) / STRIP_PETALS;
      const double tilt = 0.6 * (Scatter(seed, 3 * i + 2) - 0.5);
      const double length = 14 + 12 * Scatter(seed + 100, i);
      const double behind = -std::cos(heading);
      cairo_move_to(cr, x + behind * length * 0.6, y);
      cairo_curve_to(cr, x + behind * length * 1.6, y - 4, x + behind * length * 2.2, y + 3,
                     x + behind * length * 3, y);
      SetColour(cr, p::WHITE, 0.7);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      if (i % 7 == 3) {
        DrawBlossom(cr, x, y, length * 0.7, tilt * 3, 1);
      } else {
        DrawPetal(cr, x, y, length, heading + tilt, std::cos(i * 1.7 + info.frame));
      }
    }
  });
}

// ---- Soap bubbles --------------------------------------------------------------------------

// The same bubbles in every frame, only breathing and catching the light, so that the frames
// may be shown in any order.
constexpr int SOAP_BUBBLES = 14;

struct SoapBubble {
  double x, y, radius;
};

SoapBubble SoapBubbleAt(int i) {
  return {40 + 520 * Scatter(31, i), 40 + 400 * Scatter(32, i), 16 + 40 * Scatter(33, i)};
}

double Breath(int i, int frame) { return 1 + 0.05 * std::sin(frame * 1.3 + i); }

void PaintSoapBubbles(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    for (int i = 0; i < SOAP_BUBBLES; ++i) {
      const SoapBubble bubble = SoapBubbleAt(i);
      DrawSoapBubble(cr, bubble.x, bubble.y, bubble.radius * Breath(i, info.frame),
                     i + info.frame * 0.9);
    }
  });
}

// The bubbles glint and then burst one after another into rings of sparkles; frame 0 matches
// the bubbles' own first frame, and the last bursts are still fading in frame 8.
constexpr int BURST_FRAMES = 2;

int BurstFrame(int i) { return 1 + i % 7; }

void DrawBurst(cairo_t* cr, const SoapBubble& bubble, double progress, int i) {
  const double spread = bubble.radius * (0.8 + 0.7 * progress);
  const double alpha = 1 - 0.6 * progress;
  for (int drop = 0; drop < 7; ++drop) {
    const double angle = i + drop * TAU / 7;
    DrawSparkle(cr, bubble.x + spread * std::cos(angle), bubble.y + spread * std::sin(angle),
                6 + bubble.radius * 0.12 * (1 - progress), angle, drop % 2 == 0 ? p::SKY : p::PETAL,
                alpha);
  }
}

void PaintBurstingBubbles(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    for (int i = 0; i < SOAP_BUBBLES; ++i) {
      const SoapBubble bubble = SoapBubbleAt(i);
      const int sinceBurst = info.frame - BurstFrame(i);
      if (sinceBurst < 0) {
        const double radius = bubble.radius * Breath(i, info.frame);
        DrawSoapBubble(cr, bubble.x, bubble.y, radius, i + info.frame * 0.9);
        if (info.frame > 0) {
          DrawSparkle(cr, bubble.x + radius * 0.6, bubble.y - radius * 0.6, 5 + radius * 0.15,
                      info.frame * 0.4, p::GOLD);
        }
      } else if (sinceBurst < BURST_FRAMES) {
        DrawBurst(cr, bubble, sinceBurst / (BURST_FRAMES - 0.5), i);
      }
    }
  });
}

// ---- Hearts --------------------------------------------------------------------------------

struct HeartColours {
  Rgba light, middle, deep;
};

// One row of the music box's turning heart per track, in the track's colour: the ending, the
// title, the office, the game over, the battle, the field, the prologue, the bonus.
constexpr HeartColours TRACK_HEARTS[] = {
    {p::RED_LIGHT, p::RED, p::RED_DARK},          {p::PETAL_LIGHT, p::PETAL, p::PETAL_DARK},
    {p::STEEL_LIGHT, p::STEEL, p::STEEL_DARK},    {p::NIGHT_LIGHT, p::NIGHT, p::NIGHT_DARK},
    {p::VIOLET_LIGHT, p::VIOLET, p::VIOLET_DARK}, {p::LEAF_LIGHT, p::LEAF, p::LEAF_DARK},
    {p::SKY_LIGHT, p::SKY, p::SKY_DARK},          {p::HONEY_LIGHT, p::HONEY, p::HONEY_DARK},
};
constexpr int HEART_TURN_FRAMES = 7;

void DrawShinyHeart(cairo_t* cr, double cx, double cy, double size, const HeartColours& colours,
                    double outline) {
  HeartPath(cr, cx, cy, size);
  SetLinearGradient(cr, cx - size / 2, cy - size / 2, colours.light, cx + size / 3, cy + size / 2,
                    colours.middle);
  FillAndOutline(cr, p::OUTLINE, outline);
  SetColour(cr, p::WHITE, 0.75);
  FillEllipse(cr, cx - size * 0.22, cy - size * 0.2, size * 0.1, size * 0.06);
}

// Each row turns the heart once round its upright axis: its width follows the cosine, and its
// back, seen from frame to frame in between, is the deeper shade. The outline is stroked
// unsquashed, so it keeps its width as the heart turns edge-on.
void PaintTurningHeart(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const HeartColours& colours = TRACK_HEARTS[info.frame / HEART_TURN_FRAMES];
    const double turn = TAU * (info.frame % HEART_TURN_FRAMES) / HEART_TURN_FRAMES;
    const double width = std::cos(turn);
    const double across = std::copysign(std::max(std::abs(width), 0.12), width);
    const double cx = canvas.width / 2.0;
    const double cy = canvas.height / 2.0 + 1;
    const double size = 36;
    auto squashed = [&](auto&& addPath) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, across, 1);
      addPath();
      cairo_restore(cr);
    };
    squashed([&] { HeartPath(cr, 0, 0, size); });
    const bool front = width >= 0;
    SetLinearGradient(cr, cx - size / 2, cy - size / 2, front ? colours.light : colours.middle,
                      cx + size / 3, cy + size / 2, front ? colours.middle : colours.deep);
    FillAndOutline(cr, p::OUTLINE, 2.2);
    if (front) {
      SetColour(cr, p::WHITE, 0.75);
      squashed([&] { FillEllipse(cr, -size * 0.22, -size * 0.2, size * 0.1, size * 0.06); });
    }
  });
}

// The heart that pops up in the ending: it grows past its size, settles, and then shines.
constexpr int HEART_POP_FRAMES = 11;

void PaintPoppingHeart(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const double t = std::min(1.0, (info.frame + 1.0) / HEART_POP_FRAMES);
    const double size = 96 * std::max(0.08, EaseOutBack(t));
    DrawShinyHeart(cr, 70, 70, size, {p::RED_LIGHT, p::RED, p::RED_DARK}, 3);
    if (info.frame >= HEART_POP_FRAMES - 3) {
      const double ring = info.frame >= HEART_POP_FRAMES ? 1 : (info.frame - 7) / 3.0;
      for (int i = 0; i < 5; ++i) {
        const double angle = -PI / 2 + (i - 2) * 0.55;
        DrawSparkle(cr, 70 + (50 + 8 * ring) * std::cos(angle),
                    70 + (52 + 8 * ring) * std::sin(angle), 5 + 2 * ring, ring, p::GOLD);
      }
    }
  });
}

// ---- Stars ---------------------------------------------------------------------------------

// Five kinds of small star, ten frames each, twinkling and turning a fifth of a turn in a loop.
// They also fly as Crleo's shots, so each is bright with a dark edge.
struct SkyStar {
  Rgba light, deep;
  bool twinkle;  // a four-pointed twinkle rather than a five-pointed star
  double radius;
};
constexpr SkyStar SKY_STARS[] = {
    {p::YELLOW, p::GOLD, false, 11},
    {p::PETAL_LIGHT, p::PETAL_DARK, false, 11},
    {p::SKY_LIGHT, p::SKY_DARK, false, 10},
    {p::WHITE, p::MINT, true, 12.5},
    {p::GOLD_LIGHT, p::GOLD_DARK, false, 12.5},
};
constexpr int SKY_STAR_LOOP = 10;

void PaintSkyStar(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const SkyStar& star = SKY_STARS[info.frame / SKY_STAR_LOOP];
    const double phase = static_cast<double>(info.frame % SKY_STAR_LOOP) / SKY_STAR_LOOP;
    const double radius = star.radius * (1 + 0.1 * std::cos(TAU * phase));
    if (star.twinkle) {
      cairo_new_path(cr);
      for (int point = 0; point < 8; ++point) {
        const double reach = point % 2 == 0 ? radius : radius * 0.38;
        const double angle = phase * PI / 2 + point * PI / 4 - PI / 2;
        cairo_line_to(cr, 15 + reach * std::cos(angle), 15 + reach * std::sin(angle));
      }
      cairo_close_path(cr);
      SetLinearGradient(cr, 5, 5, star.light, 25, 25, star.deep);
      FillAndOutline(cr, p::OUTLINE, 1.5);
      return;
    }
    DrawStar(cr, 15, 15, radius, phase * STAR_SYMMETRY, star.light, star.deep, p::OUTLINE, 0);
  });
}

// Crleo's star on the game-over screen, over his figure: frames 0 to 8 bring it in, and from
// frame 20 on it turns 1.5 degrees a frame, so the steps of 20 frames the screen jumps through
// spin it fast and the frames one by one turn it slowly. It hangs from the hand he raises to
// his chin, below his face so that his gloating stays in sight.
constexpr int STAR_GROW_FRAMES = 9;
constexpr int STAR_SPIN_FIRST = 20;
constexpr double STAR_SPIN_STEP = 1.5 * PI / 180;
constexpr double CRLEO_STAR_X = 214;
constexpr double CRLEO_STAR_Y = 284;
constexpr double CRLEO_STAR_RADIUS = 54;

void PaintCrleoStar(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const double grown = std::min(1.0, (info.frame + 1.0) / STAR_GROW_FRAMES);
    const double turn = std::max(0, info.frame - STAR_SPIN_FIRST) * STAR_SPIN_STEP;
    const double radius = CRLEO_STAR_RADIUS * EaseOutBack(grown);
    DrawStar(cr, CRLEO_STAR_X, CRLEO_STAR_Y, std::max(radius, 4.0), turn, p::GOLD_LIGHT, p::GOLD,
             p::GOLD_DARK, grown);
    for (int i = 0; i < 3; ++i) {
      const double orbit = -2 * turn + i * TAU / 3;
      DrawSparkle(cr, CRLEO_STAR_X + 80 * grown * std::cos(orbit),
                  CRLEO_STAR_Y + 80 * grown * std::sin(orbit), 9 * grown, orbit, p::YELLOW);
    }
  });
}

// Sparkles over the whole night: ten bursts of 20 frames (the screen shows the first ten of
// each, the rest are the afterglow), each flung from its own spot, over a sprinkling of small
// twinkles.
constexpr int BURST_BLOCK = 20;
constexpr int BURST_SPARKS = 16;
constexpr int NIGHT_TWINKLES = 16;
constexpr Rgba SPARK_COLOURS[] = {p::YELLOW, p::WHITE, p::SKY_LIGHT, p::PETAL_LIGHT};

void PaintNightSparkles(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const int block = info.frame / BURST_BLOCK;
    const int step = info.frame % BURST_BLOCK;
    const double spread = 1 - std::pow(1 - std::min(1.0, step / 9.0), 2);
    const double fade = step < 10 ? 1 : 1 - (step - 9) / 12.0;
    const double centreX = 200 + 380 * Scatter(50, block);
    const double centreY = 60 + 240 * Scatter(51, block);
    for (int i = 0; i < BURST_SPARKS; ++i) {
      const double angle = TAU * (i + Scatter(52 + block, i)) / BURST_SPARKS;
      const double reach = (60 + 110 * Scatter(60 + block, i)) * spread;
      const double size = (6 + 12 * Scatter(70 + block, i)) * (0.4 + 0.6 * fade);
      DrawSparkle(cr, centreX + reach * std::cos(angle), centreY + reach * std::sin(angle), size,
                  angle + step * 0.2, SPARK_COLOURS[i % 4], fade);
    }
    for (int i = 0; i < NIGHT_TWINKLES; ++i) {
      const double beat = 0.5 + 0.5 * std::sin(info.frame * 0.7 + TAU * Scatter(81, i));
      DrawSparkle(cr, 20 + 600 * Scatter(82, i), 20 + 440 * Scatter(83, i), 3 + 6 * beat, 0,
                  SPARK_COLOURS[i % 4], 0.4 + 0.6 * beat);
    }
  });
}

// The star beside the game-over lettering: still in frame 0, then a fifth of a turn over the 16
// frames, so its spin loops.
constexpr int LETTERING_STAR_LOOP = 16;

void PaintLetteringStar(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const double turn = STAR_SYMMETRY * info.frame / LETTERING_STAR_LOOP;
    // The star's deep shade is gold; the night blue only outlines it.
    // NOLINTNEXTLINE(readability-suspicious-call-argument)
    DrawStar(cr, 90, 90, 58, turn, p::GOLD_LIGHT, p::GOLD, p::NIGHT_DEEP, 1);
  });
}

// Three little stars twinkling in turn in a loop of 15 frames.
constexpr int TWINKLE_LOOP = 15;
struct Twinkle {
  double x, y, radius, phase;
  Rgba light, deep;
};
constexpr Twinkle TWINKLES[] = {
    {42, 44, 18, 0.0, p::YELLOW, p::GOLD},
    {108, 66, 14, 1.0 / 3, p::SKY_LIGHT, p::SKY_DARK},
    {62, 112, 12, 2.0 / 3, p::PETAL_LIGHT, p::PETAL_DARK},
};

void PaintTwinkles(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const double loop = static_cast<double>(info.frame) / TWINKLE_LOOP;
    for (const Twinkle& star : TWINKLES) {
      const double beat = 0.5 + 0.5 * std::cos(TAU * (loop - star.phase));
      DrawStar(cr, star.x, star.y, star.radius * (0.6 + 0.4 * beat), loop * STAR_SYMMETRY,
               star.light, star.deep, p::NIGHT_DEEP, beat);
    }
  });
}

// The ending's big star, turned by the ending itself: a stitched seam follows its edge.
void PaintEndingStar(const FrameInfo&, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawStar(cr, 200, 206, 180, 0, p::HONEY_LIGHT, p::HONEY, p::HONEY_DARK, 0.8);
    StarPath(cr, 200, 206, 150, 68, 0);
    const double dashes[] = {10, 8};
    cairo_set_dash(cr, dashes, 2, 0);
    SetColour(cr, p::WHITE, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  });
}

// ---- Lettering of the game over --------------------------------------------------------------

constexpr LetteringStyle GAME_OVER_STYLE{.size = 52,
                                         .stretch = 1.1,
                                         .tracking = 4,
                                         .brush = 10,
                                         .top = p::WHITE,
                                         .bottom = p::SKY,
                                         .rim = p::NIGHT_DEEP,
                                         .halo = p::SKY_LIGHT,
                                         .haloWidth = 3};
// Frames 1 to 6 shake the letters harder and harder while Crleo laughs.
constexpr int SHAKE_STEPS = 6;

void DrawShakenWord(cairo_t* cr, std::string_view word, double x, double y, double shake,
                    int seed) {
  std::array<LetterPose, 4> poses{};
  for (size_t i = 0; i < word.size(); ++i) {
    const double side = (i + seed) % 2 == 0 ? 1 : -1;
    poses[i] = {.dy = -5 * shake * side, .turn = 0.14 * shake * side, .glow = 0.2 * shake};
  }
  DrawLettered(cr, word, x, y, GAME_OVER_STYLE, poses);
}

void PaintGameOverLettering(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const double shake = static_cast<double>(info.frame) / SHAKE_STEPS;
    DrawShakenWord(cr, "GAME", 14, 76, shake, 0);
    DrawShakenWord(cr, "OVER", canvas.width - 14 - LetteredWidth("OVER", GAME_OVER_STYLE), 164,
                   shake, 1);
  });
}

// ---- Rooms and figures ---------------------------------------------------------------------

const Figure ERIZE{.hair = p::HONEY_LIGHT,
                   .hairDeep = p::HONEY_DARK,
                   .dress = p::BLUE,
                   .dressDeep = p::BLUE_DARK,
                   .trim = p::WHITE};
const Figure SHIRUCO{.hair = p::MINT,
                     .hairDeep = p::LEAF,
                     .dress = p::CREAM,
                     .dressDeep = p::CREAM_DARK,
                     .trim = p::LEAF};

void DrawWall(cairo_t* cr, double width, double floorY, Rgba light, Rgba deep, Rgba stripe) {
  SetLinearGradient(cr, 0, 0, light, 0, floorY, deep);
  cairo_rectangle(cr, 0, 0, width, floorY);
  cairo_fill(cr);
  SetColour(cr, stripe, 0.35);
  for (double x = 16; x < width; x += 48) {
    cairo_rectangle(cr, x, 0, 16, floorY);
  }
  cairo_fill(cr);
}

void DrawFloor(cairo_t* cr, double width, double height, double floorY, Rgba light, Rgba deep) {
  SetLinearGradient(cr, 0, floorY, light, 0, height, deep);
  cairo_rectangle(cr, 0, floorY, width, height - floorY);
  cairo_fill(cr);
  SetColour(cr, p::OUTLINE, 0.5);
  cairo_rectangle(cr, 0, floorY - 2, width, 4);
  cairo_fill(cr);
  SetColour(cr, deep, 0.5);
  cairo_set_line_width(cr, 1.5);
  for (double y = floorY + 14; y < height; y += (y - floorY) * 0.35 + 14) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, width, y);
  }
  cairo_stroke(cr);
}

void DrawWindow(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectangle(cr, x, y, w, h, 10);
  SetLinearGradient(cr, 0, y, p::NIGHT, 0, y + h, p::VIOLET);
  FillAndOutline(cr, p::WOOD_DEEP, 8);
  for (int i = 0; i < 6; ++i) {
    DrawSparkle(cr, x + 12 + (w - 24) * Scatter(90, i), y + 12 + (h - 24) * Scatter(91, i),
                4 + 3 * Scatter(92, i), 0, p::YELLOW);
  }
  SetColour(cr, p::WOOD_DEEP);
  cairo_rectangle(cr, x + w / 2 - 3, y, 6, h);
  cairo_rectangle(cr, x, y + h / 2 - 3, w, 6);
  cairo_fill(cr);
}

void DrawCurtains(cairo_t* cr, double width, double height, Rgba light, Rgba deep) {
  for (double side : {0.0, 1.0}) {
    const double edge = side == 0 ? 0 : width;
    const double reach = side == 0 ? 110 : width - 110;
    cairo_move_to(cr, edge, 0);
    cairo_line_to(cr, reach, 0);
    cairo_curve_to(cr, (edge + reach) / 2, height * 0.35, (edge * 2 + reach) / 3, height * 0.5,
                   (edge * 3 + reach) / 4, height);
    cairo_line_to(cr, edge, height);
    cairo_close_path(cr);
    SetLinearGradient(cr, edge, 0, deep, reach, 0, light);
    FillAndOutline(cr, p::OUTLINE, 2);
  }
  // The valance along the top.
  for (double x = 0; x < width; x += 40) {
    cairo_arc(cr, x + 20, 12, 22, 0, PI);
  }
  SetColour(cr, deep);
  cairo_fill(cr);
}

void DrawGarland(cairo_t* cr, double width, double y) {
  SetColour(cr, p::GOLD_DARK);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 0, y);
  for (double x = 0; x < width; x += 80) {
    cairo_curve_to(cr, x + 25, y + 30, x + 55, y + 30, x + 80, y);
  }
  cairo_stroke(cr);
  const HeartColours pennant[] = {{p::PETAL_LIGHT, p::PETAL, p::PETAL_DARK},
                                  {p::SKY_LIGHT, p::SKY, p::SKY_DARK},
                                  {p::LEAF_LIGHT, p::LEAF, p::LEAF_DARK}};
  int i = 0;
  for (double x = 40; x < width; x += 80, ++i) {
    DrawShinyHeart(cr, x, y + 30, 20, pennant[i % 3], 1.5);
  }
}

// Frame 0: the music room; frame 1 over it: the music box, whose turning heart the screen
// draws on its top, and Shiruco who keeps it. Frames 2 to 4 are the rooms of the bonus show:
// the stage of Erize's first costume, the starlit stage of her second, and the closing card.
constexpr double MUSIC_BOX_X = 142;  // under the middle of the turning heart
constexpr double MUSIC_BOX_TOP = 300;

void DrawMusicRoom(cairo_t* cr, double width, double height) {
  DrawWall(cr, width, 360, p::CREAM_LIGHT, p::CREAM, p::PETAL_LIGHT);
  DrawWindow(cr, 40, 60, 170, 140);
  DrawFloor(cr, width, height, 360, p::WOOD_LIGHT, p::WOOD);
  SetColour(cr, p::PETAL, 0.6);
  FillEllipse(cr, 170, 420, 150, 34);
}

void DrawMusicBox(cairo_t* cr) {
  const double left = MUSIC_BOX_X - 58;
  RoundedRectangle(cr, left, MUSIC_BOX_TOP, 116, 72, 8);
  SetLinearGradient(cr, 0, MUSIC_BOX_TOP, p::WOOD_LIGHT, 0, MUSIC_BOX_TOP + 72, p::WOOD_DARK);
  FillAndOutline(cr, p::OUTLINE, 2.5);
  RoundedRectangle(cr, left + 10, MUSIC_BOX_TOP + 16, 96, 40, 6);
  SetColour(cr, p::GOLD);
  FillAndOutline(cr, p::GOLD_DARK, 2);
  DrawNote(cr, MUSIC_BOX_X - 8, MUSIC_BOX_TOP + 46, p::WOOD_DEEP);
  // The little stage the heart turns on.
  SetColour(cr, p::GOLD_LIGHT);
  FillEllipse(cr, MUSIC_BOX_X, MUSIC_BOX_TOP - 2, 26, 7);
  cairo_rectangle(cr, MUSIC_BOX_X - 3, MUSIC_BOX_TOP - 8, 6, 8);
  SetColour(cr, p::GOLD_DARK);
  cairo_fill(cr);
  // The winding key, on the side away from Shiruco.
  cairo_move_to(cr, left, MUSIC_BOX_TOP + 36);
  cairo_line_to(cr, left - 14, MUSIC_BOX_TOP + 36);
  SetColour(cr, p::GOLD_DARK);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  FillEllipse(cr, left - 18, MUSIC_BOX_TOP + 36, 5, 11);
}

// Shiruco's leaf clip, which tells her from Erize at a glance.
void DrawLeafClip(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -0.6);
  EllipsePath(cr, 0, 0, 14, 7);
  cairo_restore(cr);
  SetLinearGradient(cr, x - 10, y - 8, p::LEAF_LIGHT, x + 10, y + 8, p::LEAF_DARK);
  FillAndOutline(cr, p::OUTLINE, 2);
  cairo_move_to(cr, x - 9, y + 6);
  cairo_line_to(cr, x + 9, y - 6);
  SetColour(cr, p::LEAF_DEEP);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void DrawStage(cairo_t* cr, double width, double height, Rgba wallLight, Rgba wallDeep,
               Rgba curtainLight, Rgba curtainDeep) {
  DrawWall(cr, width, 400, wallLight, wallDeep, p::WHITE);
  DrawFloor(cr, width, height, 400, p::WOOD_LIGHT, p::WOOD_DARK);
  // The spotlight Erize stands in.
  SetRadialGradient(cr, 331, 440, 150, p::Faded(p::WHITE, 0.7), p::Faded(p::WHITE, 0));
  FillEllipse(cr, 331, 440, 150, 36);
  DrawCurtains(cr, width, height, curtainLight, curtainDeep);
}

void PaintRooms(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const double w = canvas.width;
    const double h = canvas.height;
    switch (info.frame) {
      case 0:
        DrawMusicRoom(cr, w, h);
        break;
      case 1:
        DrawMusicBox(cr);
        DrawFigure(cr, 250, 430, 190, SHIRUCO);
        DrawLeafClip(cr, 276, 258);
        break;
      case 2:
        DrawStage(cr, w, h, p::NIGHT, p::VIOLET_DARK, p::VIOLET, p::VIOLET_DEEP);
        for (int i = 0; i < 14; ++i) {
          DrawSparkle(cr, 120 + 400 * Scatter(95, i), 30 + 300 * Scatter(96, i),
                      4 + 6 * Scatter(97, i), 0, p::GOLD_LIGHT);
        }
        break;
      case 3:
        DrawStage(cr, w, h, p::SKY_LIGHT, p::PETAL_LIGHT, p::PETAL, p::PETAL_DARK);
        DrawGarland(cr, w, 30);
        break;
      default:
        DrawWall(cr, w, h, p::PETAL_LIGHT, p::SKY_LIGHT, p::WHITE);
        for (int i = 0; i < 18; ++i) {
          DrawPetal(cr, w * Scatter(98, i), h * Scatter(99, i), 16 + 10 * Scatter(100, i),
                    TAU * Scatter(101, i), std::cos(i * 1.3));
        }
        RoundedRectangle(cr, 120, 170, 400, 140, 30);
        SetColour(cr, p::WHITE);
        FillAndOutline(cr, p::PETAL_DARK, 4);
        DrawTextInBox(cr, ScriptLine(info.sheetName, info.frame), 140, 180, 360, 120,
                      {.size = 30, .weight = Weight::Title, .colour = p::PETAL_DEEP});
        DrawShinyHeart(cr, 320, 360, 50, {p::RED_LIGHT, p::RED, p::RED_DARK}, 2.5);
        break;
    }
  });
}

// The parade's background: a shelf along the top for the walker, a shelf on the left for the
// cups, a ledge on the right for the rabbits and Erize, a shelf below it for the dolls, a
// ladder the climber goes up and down, and grass along the bottom for the rest.
void PaintParadeBackground(const FrameInfo&, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const double w = canvas.width;
    const double h = canvas.height;
    SetLinearGradient(cr, 0, 0, p::SKY_LIGHT, 0, h, p::CREAM_LIGHT);
    cairo_paint(cr);
    // Faint hearts on the sky, kept pale so the parade stands out against them.
    SetColour(cr, p::PETAL_LIGHT, 0.8);
    for (int i = 0; i < 26; ++i) {
      HeartPath(cr, w * Scatter(113, i), 60 + 380 * Scatter(114, i), 10 + 8 * Scatter(115, i));
    }
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
      const double x = 60 + 130 * i + 30 * Scatter(110, i);
      const double y = 120 + 230 * Scatter(111, i);
      SetColour(cr, p::WHITE, 0.8);
      FillEllipse(cr, x, y, 40, 14);
      FillEllipse(cr, x + 18, y - 10, 24, 14);
    }
    auto shelf = [&](double x, double y, double width) {
      RoundedRectangle(cr, x, y, width, 10, 3);
      SetLinearGradient(cr, 0, y, p::WOOD_LIGHT, 0, y + 10, p::WOOD);
      FillAndOutline(cr, p::OUTLINE, 2);
    };
    shelf(-4, 52, w + 8);
    shelf(20, 96, 124);
    shelf(250, 172, w - 246);
    shelf(452, 332, w - 448);
    for (double y = 180; y < 420; y += 24) {
      cairo_rectangle(cr, 18, y, 28, 4);
    }
    cairo_rectangle(cr, 14, 172, 4, 248);
    cairo_rectangle(cr, 46, 172, 4, 248);
    SetColour(cr, p::WOOD_DARK);
    cairo_fill(cr);
    SetLinearGradient(cr, 0, 460, p::LEAF_LIGHT, 0, h, p::LEAF);
    cairo_rectangle(cr, 0, 462, w, h - 462);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 462);
    for (double x = 0; x <= w; x += 16) {
      cairo_curve_to(cr, x + 4, 454, x + 12, 454, x + 16, 462);
    }
    SetColour(cr, p::LEAF_DARK);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 9; ++i) {
      DrawBlossom(cr, 30 + 70 * i + 20 * Scatter(112, i), 466, 8, i, 1);
    }
  });
}

// Erize's bow, in her costume's blue.
void DrawBow(cairo_t* cr, double x, double y, double size) {
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + side * size, y - size * 0.9, x + side * size * 1.2, y + size * 0.6, x,
                   y);
    SetLinearGradient(cr, x, y - size, p::BLUE_LIGHT, x, y + size, p::BLUE_DARK);
    FillAndOutline(cr, p::OUTLINE, 2);
  }
  cairo_arc(cr, x, y, size * 0.22, 0, TAU);
  SetColour(cr, p::BLUE);
  FillAndOutline(cr, p::OUTLINE, 2);
}

// The last cut's player picture: Erize waving goodbye in the gap between the pink bars, which
// run from x 150 and from x 340 to the screen's edges, in a window of spring sky that fills the
// gap with its lace; the staff roll's words begin just past the right one. Frames 0 to 4 raise
// her arm step by step (1 is her pose at rest), 5 and 6 blink, 7 and 8 wink.
constexpr double WAVE_ARM[] = {0.15, 0.45, 1.2, 1.8, 2.3};
constexpr int BLINK_HALF = 5;
constexpr int BLINK_SHUT = 6;
constexpr int WINK_HALF = 7;
constexpr int WINK_SHUT = 8;
constexpr int REST_POSE = 1;
constexpr title_art::SpringWindow GOODBYE_WINDOW{
    .left = 158, .right = 332, .sunX = 245, .sunY = 196, .hillsTop = 392};

void PaintWavingErize(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    Figure erize = ERIZE;
    const int frame = info.frame;
    erize.armTurn = WAVE_ARM[frame < 5 ? frame : REST_POSE];
    erize.blush = true;
    if (frame == BLINK_HALF || frame == WINK_HALF) erize.eyesOpen = 0.5;
    if (frame == BLINK_SHUT || frame == WINK_SHUT) erize.eyesOpen = 0;
    erize.wink = frame == WINK_HALF || frame == WINK_SHUT;
    title_art::DrawSpringWindow(cr, GOODBYE_WINDOW, canvas.height);
    DrawFigure(cr, 245, 468, 350, erize);
    DrawBow(cr, 292, 160, 46);
    if (frame == WINK_SHUT) {
      DrawShinyHeart(cr, 330, 150, 26, {p::RED_LIGHT, p::RED, p::RED_DARK}, 2);
    }
  });
}

const SheetPainter PAINTERS[] = {
    {"aaabbb/velmoramoji.png", &PaintLogo},
    {"aaabbb/fukidasi.png", &PaintBubble},
    {"aaabbb/hanabira.png", &PaintBranch},
    {"aaabbb/hanaparapara.png", &PaintShakenPetals},
    {"aaabbb/nagareruhanabira.png", &PaintFallingPetal},
    {"aaabbb/shabon.png", &PaintSoapBubbles},
    {"aaabbb/ikkihanabira.png", &PaintPetalGust},
    {"aaabbb/shabonkirei.png", &PaintBurstingBubbles},
    {"aaabbb/mawasuhart.png", &PaintTurningHeart},
    {"aaabbb/hosikaiten.png", &PaintCrleoStar},
    {"aaabbb/hosikirakira.png", &PaintNightSparkles},
    {"aaabbb/gameovermoji.png", &PaintGameOverLettering},
    {"aaabbb/gameovermojihosi.png", &PaintLetteringStar},
    {"aaabbb/gameovermojihosihosi.png", &PaintTwinkles},
    {"aaabbb/hosizora.png", &PaintSkyStar},
    {"aaabbb/musicshiruco.png", &PaintRooms},
    {"aaabbb/erihosi.png", &PaintEndingStar},
    {"aaabbb/tomoizuhaikei.png", &PaintParadeBackground},
    {"aaabbb/endhart.png", &PaintPoppingHeart},
    {"aaabbb/endplayer.png", &PaintWavingErize},
};

}  // namespace

std::span<const SheetPainter> TitlePainters() { return PAINTERS; }

}  // namespace content
