// Menus, notices, speech bubbles, the synopsis, the staff roll, gauges and digits. Every word
// comes from the sheet's script file; the code only decides where and how it is lettered.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/content/lettering.h"
#include "tools/content/painters.h"
#include "tools/content/palette.h"
#include "tools/content/scatter.h"
#include "tools/content/script_lines.h"
#include "tools/content/story_portraits.h"
#include "tools/content/vector_art.h"

namespace content {

namespace {

namespace pal = palette;

Rgba Mix(Rgba from, Rgba to, double amount) {
  auto channel = [amount](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * amount));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
          channel(from.a, to.a)};
}

TextStyle Body(double size, Rgba colour = pal::INK, Align align = Align::Centre) {
  return {size, Weight::Body, colour, pal::WHITE, 1.5, align};
}

TextStyle Title(double size, Rgba colour = pal::INK, Align align = Align::Centre) {
  return {size, Weight::Title, colour, pal::WHITE, 2, align};
}

// Light words on the dark heads-up bars, with a dark rim so they stay crisp over any colour.
TextStyle OnDark(double size, Rgba colour = pal::CREAM_LIGHT) {
  return {size, Weight::Title, colour, pal::OUTLINE, 1.5, Align::Centre};
}

// Everything after the first line break; the first line is a caption or a heading.
std::string_view AfterFirstLine(std::string_view text) {
  const size_t end = text.find('\n');
  return end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
}

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

// Words that must stay on one line (a label, a number), shrunk until they fit the box and
// centred in it.
void DrawOneLineInBox(cairo_t* cr, std::string_view text, double x, double y, double width,
                      double height, TextStyle style) {
  constexpr double unbounded = 10000;
  constexpr double smallest = 6;
  TextSize size = MeasureText(text, unbounded, style);
  while ((size.width > width || size.height > height) && style.size > smallest) {
    style.size -= 0.5;
    size = MeasureText(text, unbounded, style);
  }
  style.align = Align::Left;
  DrawText(cr, text, x + (width - size.width) / 2, y + (height - size.height) / 2, size.width + 1,
           style);
}

// Fills the current path with a top-to-bottom gradient and outlines it.
void FillGradientAndOutline(cairo_t* cr, double top, Rgba upper, double bottom, Rgba lower,
                            Rgba outline, double width) {
  SetLinearGradient(cr, 0, top, upper, 0, bottom, lower);
  FillAndOutline(cr, outline, width);
}

void RoundedPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba upper,
                  Rgba lower, Rgba outline, double outlineWidth) {
  RoundedRectangle(cr, x, y, w, h, radius);
  FillGradientAndOutline(cr, y, upper, y + h, lower, outline, outlineWidth);
}

// A card that floats over the scene: a soft shadow below and to the right, then the card.
void ShadowedPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba upper,
                   Rgba lower, Rgba outline) {
  RoundedRectangle(cr, x + 3, y + 5, w, h, radius);
  SetColour(cr, pal::OUTLINE, 0.25);
  cairo_fill(cr);
  RoundedPanel(cr, x, y, w, h, radius, upper, lower, outline, 4);
}

void Sparkle(cairo_t* cr, double cx, double cy, double size, Rgba colour) {
  StarPath(cr, cx, cy, size, size * 0.4, 0);
  SetColour(cr, colour);
  FillAndOutline(cr, pal::Faded(pal::OUTLINE, 0.6), 1);
}

// The colours a speaker is known by: a pale paper, the wash it deepens to, the rim and the name
// tag. Erize wears blue, Shiruco mint and leaf, Crleo violet and gold.
struct Tint {
  Rgba paper;
  Rgba wash;
  Rgba edge;
  Rgba tag;
};

const Tint ERIZE_TINT{pal::WHITE, pal::SKY_LIGHT, pal::BLUE_DARK, pal::BLUE};
const Tint SHIRUCO_TINT{pal::WHITE, Mix(pal::WHITE, pal::MINT, 0.6), pal::LEAF_DARK,
                        pal::LEAF_DARK};
const Tint CRLEO_TINT{pal::CREAM_LIGHT, Mix(pal::WHITE, pal::VIOLET_LIGHT, 0.55), pal::GOLD_DARK,
                      pal::VIOLET_DARK};

struct Speaker {
  std::string_view name;
  const Tint* tint;
};

const Speaker SPEAKERS[] = {
    {"Erize", &ERIZE_TINT},
    {"Shiruco", &SHIRUCO_TINT},
    {"Crleo", &CRLEO_TINT},
};

const Tint& TintOf(std::string_view name) {
  for (const Speaker& speaker : SPEAKERS) {
    if (speaker.name == name) {
      return *speaker.tint;
    }
  }
  throw std::invalid_argument("no bubble colours for the speaker " + std::string(name));
}

// A small rounded tag with white lettering, e.g. the speaker's name on a bubble.
void NameTag(cairo_t* cr, std::string_view text, double x, double y, double height, Rgba fill) {
  const TextStyle style{height * 0.62, Weight::Title, pal::WHITE, fill, 0, Align::Left};
  const TextSize size = MeasureText(text, 400, style);
  RoundedPanel(cr, x, y, size.width + height, height, height / 2, Mix(fill, pal::WHITE, 0.2), fill,
               pal::WHITE, 2);
  DrawText(cr, text, x + height / 2, y + (height - size.height) / 2, size.width + 1, style);
}

// ---------------------------------------------------------------------------------------------
// Speech bubbles. Each line of a talk is "Speaker: words". The left bubble's speaker stands
// under its middle, the right bubble's near its left edge, so the tails point there.

constexpr double BUBBLE_LEFT = 5;
constexpr double BUBBLE_TOP = 12;
constexpr double BUBBLE_WIDTH = 270;
constexpr double BUBBLE_HEIGHT = 134;
constexpr double BUBBLE_RADIUS = 28;
constexpr double TAIL_HALF_WIDTH = 13;
constexpr double TAIL_TIP_Y = 170;

struct Tail {
  double baseX;
  double tipX;
};

// Even frames are the left bubble, odd frames the right one, in the prologue and in the office.
Tail TailForFrame(int frame) { return frame % 2 == 0 ? Tail{196, 210} : Tail{88, 74}; }

void BubblePath(cairo_t* cr, Tail tail) {
  const double x = BUBBLE_LEFT, y = BUBBLE_TOP, w = BUBBLE_WIDTH, h = BUBBLE_HEIGHT;
  const double r = BUBBLE_RADIUS, bottom = y + h;
  constexpr double quarter = std::numbers::pi / 2;
  cairo_new_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -quarter, 0);
  cairo_arc(cr, x + w - r, bottom - r, r, 0, quarter);
  cairo_line_to(cr, tail.baseX + TAIL_HALF_WIDTH, bottom);
  cairo_line_to(cr, tail.tipX, TAIL_TIP_Y);
  cairo_line_to(cr, tail.baseX - TAIL_HALF_WIDTH, bottom);
  cairo_arc(cr, x + r, bottom - r, r, quarter, 2 * quarter);
  cairo_arc(cr, x + r, y + r, r, 2 * quarter, 3 * quarter);
  cairo_close_path(cr);
}

void DrawBubble(cairo_t* cr, std::string_view speaker, std::string_view words, Tail tail) {
  const Tint& tint = TintOf(speaker);
  cairo_save(cr);
  cairo_translate(cr, 2, 3);
  BubblePath(cr, tail);
  SetColour(cr, pal::OUTLINE, 0.22);
  cairo_fill(cr);
  cairo_restore(cr);
  BubblePath(cr, tail);
  FillGradientAndOutline(cr, BUBBLE_TOP, tint.paper, BUBBLE_TOP + BUBBLE_HEIGHT, tint.wash,
                         tint.edge, 3);
  NameTag(cr, speaker, 18, 2, 22, tint.tag);
  DrawTextInBox(cr, words, 20, 30, 242, 108, Body(19));
}

struct Talk {
  std::string_view sheet;
  int firstSpoken;  // frames outside these are never shown and stay empty
  int lastSpoken;
};

const Talk TALKS[] = {
    {"purorofukidasi", 2, 58},
    {"purorofukidasi2", 2, 65},
};

const Talk& TalkOf(std::string_view sheet) {
  for (const Talk& talk : TALKS) {
    if (talk.sheet == sheet) {
      return talk;
    }
  }
  throw std::invalid_argument("no talk for the sheet " + std::string(sheet));
}

void PaintTalkBubble(const FrameInfo& info, const FrameCanvas& canvas) {
  const Talk& talk = TalkOf(info.sheetName);
  if (info.frame < talk.firstSpoken || info.frame > talk.lastSpoken) {
    return;
  }
  const std::string& line = ScriptLine(info.sheetName, info.frame);
  const size_t colon = line.find(": ");
  if (colon == std::string::npos) {
    throw std::invalid_argument(std::string(info.sheetName) + " frame " +
                                std::to_string(info.frame) + ": a line starts with its speaker");
  }
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawBubble(cr, std::string_view(line).substr(0, colon),
               std::string_view(line).substr(colon + 2), TailForFrame(info.frame));
  });
}

// ---------------------------------------------------------------------------------------------
// The title's corner lettering.

void PaintTitleRuby(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    DrawTextInBox(cr, ScriptLine(info.sheetName, 0), 0, 0, canvas.width, canvas.height,
                  Title(15, pal::PETAL_DEEP));
  });
}

// A cream pill with a heart at its left end, for the maker's mark and the controls hint.
void PaintTitleCornerPill(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const double h = canvas.height - 4;
    RoundedPanel(cr, 2, 2, canvas.width - 4, h, h / 2, pal::WHITE, pal::PETAL_LIGHT,
                 pal::PETAL_DARK, 2);
    HeartPath(cr, 2 + h / 2, 2 + h / 2, h * 0.55);
    SetLinearGradient(cr, 0, 8, pal::RED_LIGHT, 0, h, pal::RED);
    FillAndOutline(cr, pal::RED_DARK, 1.2);
    DrawTextInBox(cr, ScriptLine(info.sheetName, 0), h, 3, canvas.width - h - 8, h - 2,
                  Body(13, pal::INK));
  });
}

// ---------------------------------------------------------------------------------------------
// Lists with one entry picked out: frame k of a menu picks out item k, whose words are line k.

struct Menu {
  std::string_view sheet;
  int items;
};

// The two-item menu before any game, three items once started, four once the bonus is open.
// The three-item sheet has a fourth frame only because the sheets share a grid: it picks out
// nothing.
const Menu MENUS[] = {
    {"gamemenu0", 2},
    {"gamemenu2", 3},
    {"gamemenu", 4},
};

int MenuItems(std::string_view sheet) {
  for (const Menu& menu : MENUS) {
    if (menu.sheet == sheet) {
      return menu.items;
    }
  }
  throw std::invalid_argument("no menu for the sheet " + std::string(sheet));
}

void PaintMenu(const FrameInfo& info, const FrameCanvas& canvas) {
  const int items = MenuItems(info.sheetName);
  // Rows shrink a little when there are many, so the panel keeps a margin inside the frame.
  const double rowHeight = std::min(30.0, (canvas.height - 16.0) / items);
  constexpr double left = 22;
  const double width = canvas.width - 2 * left;
  const double top = (canvas.height - items * rowHeight) / 2;
  PaintVector(canvas, [&](cairo_t* cr) {
    RoundedRectangle(cr, left - 10, top - 6, width + 20, items * rowHeight + 12, 16);
    SetColour(cr, pal::CREAM_LIGHT, 0.85);
    FillAndOutline(cr, pal::Faded(pal::PETAL_DARK, 0.7), 1.5);
    for (int item = 0; item < items; ++item) {
      const double y = top + item * rowHeight;
      const std::string& words = ScriptLine(info.sheetName, item);
      if (item != info.frame) {
        DrawTextInBox(cr, words, left, y, width, rowHeight, Body(17, pal::Faded(pal::INK, 0.8)));
        continue;
      }
      RoundedPanel(cr, left, y + 2, width, rowHeight - 4, rowHeight / 2 - 2, pal::PETAL_LIGHT,
                   pal::PETAL, pal::PETAL_DEEP, 2);
      HeartPath(cr, left + 16, y + rowHeight / 2, 14);
      SetColour(cr, pal::RED);
      FillAndOutline(cr, pal::RED_DARK, 1.2);
      DrawTextInBox(cr, words, left, y, width, rowHeight, Title(18));
    }
  });
}

// The music box lists 4 to 8 tracks as more are unlocked; its frames hold every list in turn,
// each once per entry it can pick out: frames 0 to 3 the four-track list, 4 to 8 the five-track
// list and so on. Each frame's line is the title it picks out, so a list's titles are the lines
// of its own frames.
struct TrackList {
  int firstFrame;
  int entries;
};

TrackList TrackListOfFrame(int frame) {
  int firstFrame = 0;
  int entries = 4;
  while (frame >= firstFrame + entries) {
    firstFrame += entries;
    ++entries;
  }
  return {firstFrame, entries};
}

void MusicNotes(cairo_t* cr, double cx, double cy) {
  for (const double dx : {-14.0, 14.0}) {
    cairo_save(cr);
    cairo_translate(cr, cx + dx - 4, cy + 10);
    cairo_scale(cr, 1.3, 1);
    cairo_arc(cr, 0, 0, 6, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    SetColour(cr, pal::PETAL_DEEP);
    cairo_fill(cr);
    cairo_rectangle(cr, cx + dx + 2.5, cy - 16, 3, 26);
    cairo_fill(cr);
  }
  cairo_move_to(cr, cx - 11.5, cy - 16);
  cairo_line_to(cr, cx + 19.5, cy - 20);
  cairo_line_to(cr, cx + 19.5, cy - 13);
  cairo_line_to(cr, cx - 11.5, cy - 9);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void PlayTriangle(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 5, cy - 7);
  cairo_line_to(cr, cx + 7, cy);
  cairo_line_to(cr, cx - 5, cy + 7);
  cairo_close_path(cr);
  SetColour(cr, pal::WHITE);
  FillAndOutline(cr, pal::PETAL_DEEP, 1.5);
}

void PaintTrackList(const FrameInfo& info, const FrameCanvas& canvas) {
  const TrackList list = TrackListOfFrame(info.frame);
  // The list is drawn 10 pixels above the screen's top, so it starts lower than it looks.
  constexpr double panelTop = 40, firstRow = 100, rowHeight = 42, left = 20, right = 320;
  PaintVector(canvas, [&](cairo_t* cr) {
    RoundedRectangle(cr, left, panelTop, right - left,
                     firstRow - panelTop + list.entries * rowHeight + 14, 22);
    SetColour(cr, pal::CREAM_LIGHT, 0.9);
    FillAndOutline(cr, pal::PETAL_DARK, 2.5);
    MusicNotes(cr, (left + right) / 2, 68);
    for (int entry = 0; entry < list.entries; ++entry) {
      const int frame = list.firstFrame + entry;
      const double y = firstRow + entry * rowHeight;
      const bool picked = frame == info.frame;
      if (picked) {
        RoundedPanel(cr, left + 10, y + 3, right - left - 20, rowHeight - 6, (rowHeight - 6) / 2,
                     pal::GOLD_LIGHT, pal::GOLD, pal::GOLD_DARK, 2);
        PlayTriangle(cr, right - 30, y + rowHeight / 2);
      }
      cairo_new_path(cr);
      cairo_arc(cr, left + 30, y + rowHeight / 2, 12, 0, 2 * std::numbers::pi);
      SetColour(cr, picked ? pal::PETAL_DEEP : pal::PETAL);
      FillAndOutline(cr, pal::WHITE, 1.5);
      DrawTextInBox(cr, std::to_string(entry + 1), left + 18, y, 24, rowHeight,
                    {14, Weight::Title, pal::WHITE, pal::WHITE, 0, Align::Centre});
      DrawTextInBox(cr, ScriptLine(info.sheetName, frame), left + 50, y, right - left - 100,
                    rowHeight,
                    picked ? Title(17, pal::INK, Align::Left) : Body(16, pal::INK, Align::Left));
    }
  });
}

// ---------------------------------------------------------------------------------------------
// The synopsis: one tall page of paper that scrolls up over the prologue's forest. Its line
// starts with the heading; '||' leaves a blank line between paragraphs.

void Petal(cairo_t* cr, double cx, double cy, double size, double turn, Rgba colour) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  cairo_scale(cr, size, size * 0.6);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
  SetColour(cr, colour);
  FillAndOutline(cr, pal::PETAL_DARK, 1);
}

void PaintSynopsis(const FrameInfo& info, const FrameCanvas& canvas) {
  const std::string& text = ScriptLine(info.sheetName, 0);
  constexpr double left = 60, top = 24, bottom = 976;
  const double right = canvas.width - left;
  PaintVector(canvas, [&](cairo_t* cr) {
    RoundedRectangle(cr, left, top, right - left, bottom - top, 30);
    SetLinearGradient(cr, 0, top, pal::Faded(pal::CREAM_LIGHT, 0.95), 0, bottom,
                      pal::Faded(pal::CREAM, 0.95));
    FillAndOutline(cr, pal::CREAM_DEEP, 3);
    RoundedRectangle(cr, left + 10, top + 10, right - left - 20, bottom - top - 20, 22);
    SetColour(cr, pal::PETAL_DARK, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Petals drift along both margins, as on the title.
    for (uint32_t i = 0; i < 24; ++i) {
      const double x =
          i % 2 == 0 ? left + 22 + 16 * ScatterUnit(i) : right - 22 - 16 * ScatterUnit(i);
      const double y = top + 40 + (bottom - top - 80) * (i / 2 + ScatterUnit(i + 100)) / 12;
      Petal(cr, x, y, 6 + 4 * ScatterUnit(i + 200), 6.3 * ScatterUnit(i + 300),
            i % 3 == 0 ? pal::PETAL_LIGHT : pal::PETAL);
    }
    DrawTextInBox(cr, FirstLine(text), left + 40, top + 30, right - left - 80, 60,
                  Title(34, pal::PETAL_DEEP));
    for (const double dx : {-90.0, 0.0, 90.0}) {
      Sparkle(cr, canvas.width / 2.0 + dx, top + 104, dx == 0 ? 9 : 6, pal::GOLD);
    }
    DrawTextInBox(cr, AfterFirstLine(text), left + 50, top + 130, right - left - 100,
                  bottom - top - 170, Body(21));
  });
}

// ---------------------------------------------------------------------------------------------
// Titles that slide in when an area or the battle begins; the first line is the title, the
// second a few words under it.

struct CardLook {
  Rgba paper;
  Rgba wash;
  Rgba edge;
  Rgba sparkle;
};

// Frame 0 opens the battle, 1 the grounds, 2 the office.
const CardLook CARD_LOOKS[] = {
    {pal::CREAM_LIGHT, pal::VIOLET_LIGHT, pal::VIOLET_DARK, pal::GOLD},
    {pal::WHITE, pal::LEAF_LIGHT, pal::LEAF_DARK, pal::PETAL},
    {pal::FLUORESCENT, pal::STEEL_LIGHT, pal::STEEL_DEEP, pal::SKY},
};

void PaintSceneTitle(const FrameInfo& info, const FrameCanvas& canvas) {
  const CardLook& look = CARD_LOOKS[info.frame];
  const std::string& text = ScriptLine(info.sheetName, info.frame);
  PaintVector(canvas, [&](cairo_t* cr) {
    ShadowedPanel(cr, 10, 44, canvas.width - 28, 104, 30, look.paper, look.wash, look.edge);
    DrawTextInBox(cr, FirstLine(text), 30, 52, canvas.width - 68, 56, Title(36));
    DrawTextInBox(cr, AfterFirstLine(text), 30, 106, canvas.width - 68, 34, Body(17, look.edge));
    Sparkle(cr, 22, 48, 12, look.sparkle);
    Sparkle(cr, canvas.width - 30, 146, 10, look.sparkle);
    Sparkle(cr, canvas.width - 52, 40, 7, look.sparkle);
  });
}

// ---------------------------------------------------------------------------------------------
// Name plates of the moves in the battle: Crleo's eight spells (frames 0 to 7), Erize's bubble
// and tea moves (8, 9), Shiruco's move (10) and the notice that it is coming (11). The first
// line is the small caption, the second the name.

const Tint& PlateTint(int frame) {
  return frame < 8 ? CRLEO_TINT : frame < 10 ? ERIZE_TINT : SHIRUCO_TINT;
}

void PaintMovePlate(const FrameInfo& info, const FrameCanvas& canvas) {
  const Tint& tint = PlateTint(info.frame);
  const std::string& text = ScriptLine(info.sheetName, info.frame);
  // The battle parks Crleo's plates in the top corner at six tenths of their size, centred 15
  // pixels down the screen, which cuts off the cell's top 23 rows; the tag and the plate keep
  // below them.
  constexpr double tagTop = 24;
  constexpr double plateTop = 36;
  PaintVector(canvas, [&](cairo_t* cr) {
    ShadowedPanel(cr, 6, plateTop, canvas.width - 14, canvas.height - plateTop - 6, 20, tint.paper,
                  tint.wash, tint.edge);
    NameTag(cr, FirstLine(text), 22, tagTop, 22, tint.tag);
    // The plate is shown at six tenths of its size, so its name is lettered large.
    DrawTextInBox(cr, AfterFirstLine(text), 24, plateTop + 10, canvas.width - 50, 42, Title(32));
    Sparkle(cr, canvas.width - 20, plateTop + 4, 10, pal::GOLD);
  });
}

// Gauge labels, shown at four tenths of their size, about 32 pixels wide on the screen: too
// small for a word like "Shiruco", so frames 0 to 2 show what fills each gauge instead, a
// bubble, a cup of tea and Shiruco's leaf; 3 to 5 light up over them when each gauge is full
// and name the key that fires its move.
void DrawLeaf(cairo_t* cr, double cx, double cy, double length) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.5);
  cairo_move_to(cr, -length / 2, 0);
  cairo_curve_to(cr, -length / 4, -length * 0.32, length / 4, -length * 0.32, length / 2, 0);
  cairo_curve_to(cr, length / 4, length * 0.32, -length / 4, length * 0.32, -length / 2, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  SetLinearGradient(cr, cx - length / 2, cy - length / 4, pal::LEAF_LIGHT, cx + length / 2,
                    cy + length / 4, pal::LEAF_DARK);
  FillAndOutline(cr, pal::OUTLINE, 2.5);
  cairo_move_to(cr, cx - length * 0.4, cy + length * 0.2);
  cairo_line_to(cr, cx + length * 0.4, cy - length * 0.2);
  SetColour(cr, pal::LEAF_DEEP);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void PaintGaugeLabel(const FrameInfo& info, const FrameCanvas& canvas) {
  constexpr int BUBBLE = 0, TEA = 1;
  const bool full = info.frame >= 3;
  const Tint& tint = info.frame % 3 == 2 ? SHIRUCO_TINT : ERIZE_TINT;
  const double w = canvas.width, h = canvas.height;
  PaintVector(canvas, [&](cairo_t* cr) {
    if (full) {
      RoundedPanel(cr, 3, 3, w - 6, h - 6, 18, pal::YELLOW, pal::GOLD, pal::RED_DARK, 4);
      DrawOneLineInBox(cr, ScriptLine(info.sheetName, info.frame), 8, 4, w - 16, h - 8, Title(34));
      return;
    }
    RoundedPanel(cr, 3, 3, w - 6, h - 6, 18, tint.paper, tint.wash, tint.edge, 4);
    if (info.frame == BUBBLE) {
      story::DrawBubble(cr, w / 2, h / 2, 16);
      // A firmer rim than the battle's own bubbles, so it still shows at four tenths.
      cairo_arc(cr, w / 2, h / 2, 16, 0, 2 * std::numbers::pi);
      SetColour(cr, pal::SKY_DEEP);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    } else if (info.frame == TEA) {
      story::DrawTeacup(cr, w / 2 - 4, h / 2 - 2, 36);
    } else {
      DrawLeaf(cr, w / 2, h / 2, 40);
    }
  });
}

// The label over the battle's progress gauge, which shows through between two gold rails; the
// tag at its top names the spell under way, lettered upwards.
void PaintProgressLabel(const FrameInfo& info, const FrameCanvas& canvas) {
  constexpr double tagLength = 124;
  PaintVector(canvas, [&](cairo_t* cr) {
    for (const double x : {3.5, 25.5}) {
      RoundedRectangle(cr, x, 4, 3, canvas.height - 8, 1.5);
      SetColour(cr, pal::GOLD);
      FillAndOutline(cr, pal::OUTLINE, 1);
    }
    for (int tick = 1; tick < 8; ++tick) {
      const double y = tagLength + (canvas.height - tagLength) * tick / 8.0;
      for (const double x : {1.0, 25.0}) {
        cairo_rectangle(cr, x, y - 1, 6, 2);
      }
      SetColour(cr, pal::GOLD_DARK);
      cairo_fill(cr);
    }
    RoundedPanel(cr, 1, 2, canvas.width - 2, tagLength, 14, pal::VIOLET, pal::VIOLET_DEEP,
                 pal::GOLD, 2);
    cairo_translate(cr, canvas.width / 2.0, 2 + tagLength);
    cairo_rotate(cr, -std::numbers::pi / 2);
    DrawOneLineInBox(cr, ScriptLine(info.sheetName, info.frame), 8, -13, tagLength - 16, 26,
                     OnDark(15, pal::GOLD_LIGHT));
  });
}

// ---------------------------------------------------------------------------------------------
// The heads-up bars. Frame 0 lies under the heroine's hearts, item icons and seconds; frames 1
// to 9 head the battle, one per stage of it, Crleo's life bar lying over their left half and
// the spell's name plate over the right, so their words sit between the two; frame 10 is the
// hint that the talk before the battle can be skipped, on its own over the room.

// The game lays the seconds (16 pixels wide) at x 608 on the bottom bar. Their pill holds them
// and a small hourglass after them, and ends well clear of the screen's right edge; the last
// item icon's slot ends at x 608 and covers the pill's rounded left end when it is owned.
constexpr double SECONDS_PILL_LEFT = 604;
constexpr double SECONDS_PILL_TOP = 4;
constexpr double SECONDS_PILL_WIDTH = 30;

void DarkBar(cairo_t* cr, double width, double height, bool goldBelow) {
  cairo_rectangle(cr, 0, 0, width, height);
  SetLinearGradient(cr, 0, 0, Mix(pal::VIOLET_DEEP, pal::OUTLINE, 0.4), 0, height, pal::OUTLINE);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, goldBelow ? height - 2 : 0, width, 2);
  SetColour(cr, pal::GOLD_DARK);
  cairo_fill(cr);
}

void Trough(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectangle(cr, x, y, w, h, h / 2);
  SetColour(cr, pal::NIGHT_DEEP, 0.8);
  FillAndOutline(cr, pal::Faded(pal::VIOLET_LIGHT, 0.35), 1);
}

void Hourglass(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 3.5, cy - 5.5);
  cairo_line_to(cr, cx + 3.5, cy - 5.5);
  cairo_line_to(cr, cx, cy);
  cairo_line_to(cr, cx + 3.5, cy + 5.5);
  cairo_line_to(cr, cx - 3.5, cy + 5.5);
  cairo_line_to(cr, cx, cy);
  cairo_close_path(cr);
  SetColour(cr, pal::GOLD_LIGHT);
  FillAndOutline(cr, pal::GOLD_DARK, 1.2);
}

void DrawSkipHint(cairo_t* cr, std::string_view words, double w, double h) {
  RoundedRectangle(cr, w / 2 - 38, 4, 76, h - 8, (h - 8) / 2);
  SetColour(cr, pal::OUTLINE, 0.85);
  FillAndOutline(cr, pal::GOLD, 1.5);
  DrawOneLineInBox(cr, words, w / 2 - 34, 5, 68, h - 10, OnDark(13));
}

// Troughs under the hearts and the seconds, and a faint dot for each item icon's place.
void DrawBottomBar(cairo_t* cr, double w, double h) {
  DarkBar(cr, w, h, false);
  Trough(cr, 12, 3, 136, h - 6);
  for (int slot = 0; slot < 28; ++slot) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 152 + 16 * slot, h / 2, 1.5, 0, 2 * std::numbers::pi);
  }
  SetColour(cr, pal::VIOLET_LIGHT, 0.4);
  cairo_fill(cr);
  Trough(cr, SECONDS_PILL_LEFT, SECONDS_PILL_TOP, SECONDS_PILL_WIDTH, h - 2 * SECONDS_PILL_TOP);
  Hourglass(cr, SECONDS_PILL_LEFT + SECONDS_PILL_WIDTH - 6, h / 2);
}

void DrawBattleTopBar(cairo_t* cr, std::string_view words, double w, double h) {
  DarkBar(cr, w, h, true);
  Trough(cr, 12, 5, 328, 22);
  DrawOneLineInBox(cr, words, 344, 3, 82, h - 6, OnDark(14, pal::GOLD_LIGHT));
}

void PaintBar(const FrameInfo& info, const FrameCanvas& canvas) {
  constexpr int SKIP_HINT = 10;
  const double w = canvas.width, h = canvas.height;
  PaintVector(canvas, [&](cairo_t* cr) {
    if (info.frame == 0) {
      DrawBottomBar(cr, w, h);
    } else if (info.frame == SKIP_HINT) {
      DrawSkipHint(cr, ScriptLine(info.sheetName, info.frame), w, h);
    } else {
      DrawBattleTopBar(cr, ScriptLine(info.sheetName, info.frame), w, h);
    }
  });
}

// A notice that slides up out of the bottom bar when something is found.
void PaintItemNotice(const FrameInfo& info, const FrameCanvas& canvas) {
  const double w = canvas.width, h = canvas.height;
  PaintVector(canvas, [&](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetLinearGradient(cr, 0, 0, pal::CREAM_LIGHT, 0, h, pal::CREAM);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, 2);
    SetColour(cr, pal::GOLD_DARK);
    cairo_fill(cr);
    Sparkle(cr, 18, h / 2 + 1, 9, pal::GOLD);
    Sparkle(cr, w - 18, h / 2 + 1, 9, pal::GOLD);
    DrawTextInBox(cr, ScriptLine(info.sheetName, info.frame), 34, 2, w - 68, h - 2,
                  Body(15, pal::INK, Align::Left));
  });
}

// The seconds left before the chill takes the next heart, 0 to 60, squeezed sideways into the
// cell's left 14 pixels (the hourglass of the pill follows them) and kept between the bar's top
// border and its bottom edge; the last ten turn red.
void PaintSeconds(const FrameInfo& info, const FrameCanvas& canvas) {
  constexpr int WARNING_SECONDS = 10;
  constexpr double widest = 0.7;
  constexpr double digitsWidth = 14;
  // Comfortaa's line box reaches below the digits, whose ink sits in its upper part.
  constexpr double inkDrop = 1.5;
  const Rgba colour = info.frame <= WARNING_SECONDS ? pal::RED_LIGHT : pal::CREAM_LIGHT;
  const TextStyle style{19, Weight::Title, colour, pal::OUTLINE, 2.5, Align::Left};
  const std::string digits = std::to_string(info.frame);
  const TextSize size = MeasureText(digits, 1000, style);
  // The outline reaches past the letters' own width on both sides.
  const double squeeze = std::min(widest, digitsWidth / (size.width + 2 * style.outlineWidth));
  PaintVector(canvas, [&](cairo_t* cr) {
    cairo_scale(cr, squeeze, 1);
    DrawText(cr, digits, (digitsWidth / squeeze - size.width) / 2,
             (canvas.height - size.height) / 2 + inkDrop, size.width + 1, style);
  });
}

// ---------------------------------------------------------------------------------------------
// Life gauges.

// Crleo's life: frame 0 full, each later frame one twentieth less, frame 20 empty; frame 21
// blinks over the empty bar once his life is worn away.
void PaintCrleoLife(const FrameInfo& info, const FrameCanvas& canvas) {
  constexpr int EMPTY = 20;
  const double w = canvas.width, h = canvas.height;
  PaintVector(canvas, [&](cairo_t* cr) {
    if (info.frame > EMPTY) {
      DrawOneLineInBox(cr, ScriptLine(info.sheetName, info.frame), 0, 0, w, h,
                       OnDark(12, pal::GOLD_LIGHT));
      return;
    }
    RoundedRectangle(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    SetColour(cr, pal::NIGHT_DEEP);
    FillAndOutline(cr, pal::OUTLINE, 2);
    const double filled = (w - 6) * (EMPTY - info.frame) / EMPTY;
    if (filled > 0) {
      RoundedRectangle(cr, 3, 3, filled, h - 6, (h - 6) / 2);
      SetLinearGradient(cr, 3, 0, pal::VIOLET_LIGHT, w - 3, 0, pal::GOLD);
      cairo_fill_preserve(cr);
      SetLinearGradient(cr, 0, 3, pal::Faded(pal::WHITE, 0.55), 0, h / 2,
                        pal::Faded(pal::WHITE, 0));
      cairo_fill(cr);
    }
  });
}

// Erize's hearts, two life points each: one group of frames per maximum (6 to 16), and within a
// group one frame per life from 0 to the maximum.
struct LifeFrame {
  int maxLife;
  int life;
};

LifeFrame LifeOfFrame(int frame) {
  int maxLife = 6;
  while (frame > maxLife) {
    frame -= maxLife + 1;
    maxLife += 2;
  }
  return {maxLife, frame};
}

void PaintErizeLife(const FrameInfo& info, const FrameCanvas& canvas) {
  constexpr double slot = 16, size = 15;
  const LifeFrame hearts = LifeOfFrame(info.frame);
  const double cy = canvas.height / 2.0 + 1;
  PaintVector(canvas, [&](cairo_t* cr) {
    for (int heart = 0; heart < hearts.maxLife / 2; ++heart) {
      const double cx = slot * heart + slot / 2;
      const int points = std::clamp(hearts.life - 2 * heart, 0, 2);
      HeartPath(cr, cx, cy, size);
      SetColour(cr, pal::NIGHT_DARK, 0.75);
      cairo_fill(cr);
      if (points > 0) {
        // A single point fills the heart's left half.
        cairo_save(cr);
        cairo_rectangle(cr, cx - slot / 2, 0, points == 2 ? slot : slot / 2, canvas.height);
        cairo_clip(cr);
        HeartPath(cr, cx, cy, size);
        SetLinearGradient(cr, 0, cy - size / 2, pal::RED_LIGHT, 0, cy + size / 2, pal::RED);
        cairo_fill(cr);
        cairo_restore(cr);
      }
      HeartPath(cr, cx, cy, size);
      SetColour(cr, pal::OUTLINE);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      if (points == 2) {
        cairo_arc(cr, cx - 3, cy - 3, 1.6, 0, 2 * std::numbers::pi);
        SetColour(cr, pal::WHITE, 0.85);
        cairo_fill(cr);
      }
    }
  });
}

// ---------------------------------------------------------------------------------------------
// The staff roll. The ending centres these pictures near the right edge of the screen, some of
// them half off it, so every frame keeps its words on its left, within the part that shows;
// where two pictures overlap, one keeps to its top and the other to its bottom.

struct StaffFrame {
  double visibleWidth;
  double top;
  double height;
  bool heading;
  double left = 6;
};

const StaffFrame STAFF_FRAMES[] = {
    {305, 8, 48, true},      // 0
    {300, 26, 36, false},    // 1, under frame 2
    {295, 20, 26, false},    // 2, below the parade's top shelf
    {305, 8, 48, true},      // 3
    {295, 4, 56, false},     // 4
    {300, 8, 48, true},      // 5
    {270, 4, 56, false},     // 6
    {330, 6, 52, false},     // 7
    {330, 6, 52, false},     // 8
    {330, 8, 48, true},      // 9
    {330, 6, 52, false},     // 10
    {340, 8, 48, true, 28},  // 11, clear of the tea bubble bobbing at its left
    {150, 2, 46, false},     // 12, shown larger and mostly off the screen
    {290, 4, 56, false},     // 13
    {290, 4, 56, false},     // 14
    {180, 4, 56, false},     // 15, half off the screen
    {300, 4, 56, false},     // 16
    {300, 4, 56, false},     // 17
    {330, 8, 48, true},      // 18
};

TextStyle StaffStyle(const StaffFrame& frame) {
  return frame.heading ? Title(28, pal::PETAL_DEEP, Align::Left) : Body(21, pal::INK, Align::Left);
}

void StaffLettering(cairo_t* cr, std::string_view words, const StaffFrame& frame) {
  DrawTextInBox(cr, words, frame.left, frame.top, frame.visibleWidth - frame.left - 6, frame.height,
                StaffStyle(frame));
}

void PaintStaffName(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    StaffLettering(cr, ScriptLine(info.sheetName, info.frame), STAFF_FRAMES[info.frame]);
  });
}

// The line that thanks the player. Frame 0 rests; frames 1 to 11 play once forwards and back:
// a star with a warm glow sweeps through the words, behind them so they stay readable, and
// leaves sparkles in its wake. It keeps to the words' own rows, clear of the names above.
void PaintPlayerCredit(const FrameInfo& info, const FrameCanvas& canvas) {
  constexpr StaffFrame words{236, 4, 56, true};
  constexpr int LAST = 11;
  const std::string& thanks = ScriptLine(info.sheetName, 0);
  const double reach = MeasureText(thanks, words.visibleWidth - 12, StaffStyle(words)).width;
  const double middle = canvas.height / 2.0;
  PaintVector(canvas, [&](cairo_t* cr) {
    if (info.frame > 0) {
      const double progress = static_cast<double>(info.frame) / LAST;
      const double starX = 6 + reach * progress;
      SetRadialGradient(cr, starX, middle, 30, pal::Faded(pal::GOLD_LIGHT, 0.9),
                        pal::Faded(pal::GOLD_LIGHT, 0));
      cairo_paint(cr);
      for (int trail = 1; trail <= 3; ++trail) {
        const double x = starX - 22 * trail;
        const double wobble = (trail + info.frame) % 2 == 0 ? -8 : 8;
        if (x > 4) {
          Sparkle(cr, x, middle + wobble, 6 - trail, pal::GOLD_LIGHT);
        }
      }
      StarPath(cr, starX, middle, 13, 5.5, progress * 2);
      SetColour(cr, pal::GOLD);
      FillAndOutline(cr, pal::GOLD_DARK, 1.5);
    }
    StaffLettering(cr, thanks, words);
  });
}

const SheetPainter PAINTERS[] = {
    {"aaabbb/titlemojirubi.png", &PaintTitleRuby},
    {"aaabbb/sarkuru.png", &PaintTitleCornerPill},
    {"aaabbb/noritako.png", &PaintTitleCornerPill},
    {"aaabbb/gamemenu0.png", &PaintMenu},
    {"aaabbb/gamemenu.png", &PaintMenu},
    {"aaabbb/gamemenu2.png", &PaintMenu},
    {"aaabbb/musicboxkyokusentaku.png", &PaintTrackList},
    {"aaabbb/purorofukidasi.png", &PaintTalkBubble},
    {"aaabbb/purorofukidasi2.png", &PaintTalkBubble},
    {"aaabbb/gaiyou.png", &PaintSynopsis},
    {"aaabbb/staffnamae.png", &PaintStaffName},
    {"aaabbb/gameplayermoji.png", &PaintPlayerCredit},
    {"aaabbb/bamentitle.png", &PaintSceneTitle},
    {"aaabbb/hissatuwaza_namae.png", &PaintMovePlate},
    {"aaabbb/mojihissatuwaza.png", &PaintGaugeLabel},
    {"aaabbb/crleowazamoji.png", &PaintProgressLabel},
    {"aaabbb/blackbar.png", &PaintBar},
    {"aaabbb/blackitembar.png", &PaintItemNotice},
    {"aaabbb/suuji.png", &PaintSeconds},
    {"aaabbb/crleolife.png", &PaintCrleoLife},
    {"aaabbb/erizelifeimg.png", &PaintErizeLife},
};

}  // namespace

std::span<const SheetPainter> LetteringPainters() { return PAINTERS; }

}  // namespace content
