// Erize, her outfits, Shiruco and Crleo as 32 x 32 walkers, Erize's fall, and the little marks
// shown over and beside the characters.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/lettering.h"
#include "tools/content/palette.h"
#include "tools/content/pixel_sprite.h"
#include "tools/content/vector_art.h"

namespace content {

namespace {

constexpr int CELL = 32;

// Walker rows, in the order of a walker sheet's rows.
enum class Facing { Down, Right, Left, Up };

// Which way a sprite source draws a facing; left is right, mirrored.
std::string_view SpriteFacing(Facing facing) {
  switch (facing) {
    case Facing::Down:
      return "down";
    case Facing::Up:
      return "up";
    default:
      return "right";
  }
}

// Where a character's sprites sit in the cell. Bodies stop at the hem; legs hang below them.
struct Figure {
  const char* book;
  int bodyX, bodyY;
  int legsX, legsY;
};

// Short Erize and Shiruco stand on the same spot; tall Crleo starts higher.
constexpr Figure ERIZE{"erize.sprite", 7, 5, 12, 25};
constexpr Figure SHIRUCO{"siruco.sprite", 7, 5, 12, 25};
constexpr Figure CRLEO{"crleo.sprite", 6, 1, 12, 20};

// The four things Erize can wear, each a letter of her sheets' names.
struct Outfit {
  bool boots = false;   // b: quick red boots
  bool gloves = false;  // g: white gloves for her special moves
  bool armour = false;  // d: a breastplate that halves the damage
  bool cape = false;    // r: a cape that shrugs off the office's hazard floor
};

// The sixteen outfit sheets in their catalogue order, which is also the order of their
// collapse cycles in the fall sheet.
constexpr std::array<const char*, 16> OUTFIT_SHEETS = {
    "erize1",   "erize2bgdr", "erize3bgd", "erize4bgr",  "erize5bg",  "erize6bdr",
    "erize7bd", "erize8br",   "erize9b",   "erize10gdr", "erize11gd", "erize12gr",
    "erize13g", "erize14dr",  "erize15d",  "erize16r"};

// The letters after the sheet's number name what she wears.
Outfit OutfitOf(std::string_view sheetName) {
  const std::string_view letters = sheetName.substr(sheetName.find_last_of("0123456789") + 1);
  return {letters.find('b') != std::string_view::npos, letters.find('g') != std::string_view::npos,
          letters.find('d') != std::string_view::npos, letters.find('r') != std::string_view::npos};
}

// Pictures are put together in sprites of their own before they reach the cell, so that the
// whole of a figure can be outlined, mirrored or turned.
Sprite BlankSprite(int width, int height) {
  return {width, height, std::vector<Rgba>(static_cast<size_t>(width) * height, palette::NONE)};
}

FrameCanvas CanvasOver(Sprite& sprite) {
  return {reinterpret_cast<uint8_t*>(sprite.pixels.data()), sprite.width, sprite.height,
          sprite.width * 4};
}

bool SameColour(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Rings the silhouette in the outline colour, so layers drawn without an outer edge of their own
// (a cape, a breastplate) get the same one-pixel edge as the body.
void OutlineSilhouette(Sprite& sprite) {
  const Sprite before = sprite;
  auto colouredAt = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= before.width || y >= before.height) return false;
    const Rgba pixel = before.At(x, y);
    return pixel.a > 0 && !SameColour(pixel, palette::OUTLINE);
  };
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) {
      if (before.At(x, y).a > 0) continue;
      if (colouredAt(x - 1, y) || colouredAt(x + 1, y) || colouredAt(x, y - 1) ||
          colouredAt(x, y + 1)) {
        sprite.pixels[y * sprite.width + x] = palette::OUTLINE;
      }
    }
  }
}

// Boots are her legs recoloured: skin becomes red leather, shoes become the boots' soles.
Sprite InBoots(Sprite legs) {
  constexpr std::array<std::array<Rgba, 2>, 5> RECOLOURS = {{
      {palette::SKIN_LIGHT, palette::RED_LIGHT},
      {palette::SKIN, palette::RED},
      {palette::SKIN_DARK, palette::RED_DARK},
      {palette::WOOD_DARK, palette::RED_DARK},
      {palette::WOOD_DEEP, palette::BRICK_DARK},
  }};
  for (Rgba& pixel : legs.pixels) {
    for (const auto& [from, to] : RECOLOURS) {
      if (SameColour(pixel, from)) {
        pixel = to;
        break;
      }
    }
  }
  return legs;
}

// Walk pictures go stand, step, stand, other step, so a standing walker (picture 0) and the
// passing moments look alike and the feet alternate.
bool IsStep(int step) { return step % 2 == 1; }

Sprite Legs(const SpriteBook& book, Facing facing, int step) {
  const std::string name = "legs_" + std::string(SpriteFacing(facing));
  if (!IsStep(step)) return book.Get(name + "_stand");
  if (facing == Facing::Down || facing == Facing::Up) {
    // Seen from the front or the back, the other step is the first one mirrored.
    const Sprite& legs = book.Get(name + "_step");
    if (step == 1) return legs;
    Sprite mirrored = BlankSprite(legs.width, legs.height);
    DrawSprite(CanvasOver(mirrored), legs, 0, 0, Mirror::Horizontal);
    return mirrored;
  }
  return book.Get(step == 1 ? name + "_step" : name + "_step_other");
}

// What a walker wears over its own body, each part as "NAME_FACING" (worn over the body) and
// "NAME_FACING_back" (behind it).
struct Worn {
  const char* part;
  bool on;
};

struct Pose {
  Facing facing = Facing::Down;
  int step = 0;
  bool hurt = false;  // eyes shut, for the fall
};

Sprite WalkerPicture(const Figure& figure, const Pose& pose, const Outfit& outfit = {}) {
  const SpriteBook& book = SpriteSource(figure.book);
  const std::string facing(SpriteFacing(pose.facing));
  // A step lifts the body by a pixel and stretches the legs by one.
  const int lift = IsStep(pose.step) ? 1 : 0;
  const int bodyY = figure.bodyY - lift;
  const std::array<Worn, 3> worn = {
      {{"armour", outfit.armour}, {"gloves", outfit.gloves}, {"cape", outfit.cape}}};

  Sprite picture = BlankSprite(CELL, CELL);
  const FrameCanvas canvas = CanvasOver(picture);
  auto drawIfAny = [&](const std::string& name, int x, int y) {
    if (book.Has(name)) DrawSprite(canvas, book.Get(name), x, y);
  };
  for (const Worn& part : worn) {
    if (part.on) drawIfAny(std::string(part.part) + "_" + facing + "_back", figure.bodyX, bodyY);
  }
  drawIfAny(facing + "_back", figure.bodyX, bodyY);
  const Sprite legs = Legs(book, pose.facing, pose.step);
  DrawSprite(canvas, outfit.boots ? InBoots(legs) : legs, figure.legsX, figure.legsY - lift);
  DrawSprite(canvas, book.Get(facing), figure.bodyX, bodyY);
  if (pose.hurt) drawIfAny(facing + "_hurt", figure.bodyX, bodyY);
  for (const Worn& part : worn) {
    if (part.on) drawIfAny(std::string(part.part) + "_" + facing, figure.bodyX, bodyY);
  }
  drawIfAny(facing + "_top", figure.bodyX, bodyY);
  OutlineSilhouette(picture);
  return picture;
}

// Pictures facing left are the ones facing right, mirrored.
void DrawFacing(const FrameCanvas& canvas, const Sprite& picture, Facing facing, int y = 0) {
  DrawSprite(canvas, picture, 0, y, facing == Facing::Left ? Mirror::Horizontal : Mirror::None);
}

// A walker sheet: a row per facing, four walk pictures per row.
void PaintWalkerFrame(const Figure& figure, const Outfit& outfit, int frame,
                      const FrameCanvas& canvas) {
  const Pose pose{static_cast<Facing>(frame / 4), frame % 4};
  DrawFacing(canvas, WalkerPicture(figure, pose, outfit), pose.facing);
}

void PaintErize(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintWalkerFrame(ERIZE, OutfitOf(info.sheetName), info.frame, canvas);
}

void PaintShiruco(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintWalkerFrame(SHIRUCO, {}, info.frame, canvas);
}

void PaintCrleo(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintWalkerFrame(CRLEO, {}, info.frame, canvas);
}

// The fall sheet: four reeling pictures per outfit sheet, then eight lying poses (one per mix of
// armour, gloves and cape), then four pictures of the revive sparkles.
constexpr int REELING_FRAMES = 4 * static_cast<int>(OUTFIT_SHEETS.size());
constexpr int LYING_POSES = 8;
constexpr int REVIVE_FIRST = REELING_FRAMES + LYING_POSES;

// She spins on the spot with her eyes shut, a quarter turn a picture, her knees giving way on
// every other one; the cycle repeats until she drops.
void PaintReeling(int frame, const FrameCanvas& canvas) {
  const Outfit outfit = OutfitOf(OUTFIT_SHEETS[frame / 4]);
  constexpr std::array<Facing, 4> SPIN = {Facing::Down, Facing::Right, Facing::Up, Facing::Left};
  const Facing facing = SPIN[frame % 4];
  DrawFacing(canvas, WalkerPicture(ERIZE, {facing, 0, true}, outfit), facing, frame % 2);
}

// The lying poses follow the armour, gloves and cape worn: pose 0 wears none of them, pose 1 all
// three, and each later pose counts down through the mixes (armour, gloves, cape as bits). One
// pose serves her with and without boots, so she lies in her own shoes.
Outfit LyingOutfit(int pose) {
  const int worn = (8 - pose) % 8;
  return {false, (worn & 2) != 0, (worn & 4) != 0, (worn & 1) != 0};
}

// Flat on the floor: her front picture turned a quarter clockwise, head to the right.
void PaintLying(int pose, const FrameCanvas& canvas) {
  const Sprite upright = WalkerPicture(ERIZE, {Facing::Down, 0, true}, LyingOutfit(pose));
  // Turned, the upright figure's rows become columns; these shifts lay her along the floor of
  // the cell instead of across its middle.
  constexpr int SHIFT_X = 2;
  constexpr int SHIFT_Y = 7;
  Sprite lying = BlankSprite(CELL, CELL);
  for (int y = 0; y < CELL; ++y) {
    for (int x = 0; x < CELL; ++x) {
      const int toX = CELL - 1 - y + SHIFT_X;
      const int toY = x + SHIFT_Y;
      if (toX >= 0 && toX < CELL && toY >= 0 && toY < CELL) {
        lying.pixels[toY * CELL + toX] = upright.At(x, y);
      }
    }
  }
  DrawSprite(canvas, lying, 0, 0);
}

// Sparkles rise past her, a few pixels a picture, so the four pictures loop upward.
void PaintRevive(int picture, const FrameCanvas& canvas) {
  const SpriteBook& book = SpriteSource(ERIZE.book);
  struct Rising {
    int x, bottom;
    bool big;
  };
  constexpr std::array<Rising, 5> SPARKLES = {
      {{4, 30, true}, {24, 22, true}, {13, 14, false}, {26, 34, false}, {1, 18, false}}};
  constexpr int RISE = 6;
  constexpr int LOOP = 4 * RISE;
  for (const Rising& sparkle : SPARKLES) {
    const int y = (sparkle.bottom - picture * RISE + LOOP) % LOOP + 4;
    DrawSprite(canvas, book.Get(sparkle.big ? "sparkle" : "sparkle_small"), sparkle.x, y);
  }
}

void PaintFall(const FrameInfo& info, const FrameCanvas& canvas) {
  if (info.frame < REELING_FRAMES) {
    PaintReeling(info.frame, canvas);
  } else if (info.frame < REVIVE_FIRST) {
    PaintLying(info.frame - REELING_FRAMES, canvas);
  } else {
    PaintRevive(info.frame - REVIVE_FIRST, canvas);
  }
}

// ---- Marks over and beside the characters, drawn smooth so they read over any floor. ----

constexpr double MARK_EDGE = 1.5;

// Letters as marks: bold, with a thick outline so they stand off busy backgrounds.
void MarkLetters(cairo_t* cr, std::string_view letters, double size, Rgba colour, double y) {
  DrawText(cr, letters, 0, y, CELL,
           {size, Weight::Title, colour, palette::OUTLINE, 3.0, Align::Centre});
}

void DropPath(cairo_t* cr, double cx, double cy, double size) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - size);
  cairo_curve_to(cr, cx + 0.3 * size, cy - 0.4 * size, cx + 0.75 * size, cy, cx + 0.6 * size,
                 cy + 0.45 * size);
  cairo_arc(cr, cx, cy + 0.35 * size, 0.6 * size, 0, std::numbers::pi);
  cairo_curve_to(cr, cx - 0.75 * size, cy, cx - 0.3 * size, cy - 0.4 * size, cx, cy - size);
  cairo_close_path(cr);
}

void WaterDrop(cairo_t* cr, double cx, double cy, double size) {
  DropPath(cr, cx, cy, size);
  SetLinearGradient(cr, cx - size, cy - size, palette::SKY_LIGHT, cx + size, cy + size,
                    palette::SKY_DARK);
  FillAndOutline(cr, palette::OUTLINE, MARK_EDGE);
  SetColour(cr, palette::WHITE);
  cairo_arc(cr, cx - 0.25 * size, cy + 0.2 * size, 0.18 * size, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

// An eighth note: a slanted head, a stem and a flag.
void NotePath(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 10, size / 10);
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_rotate(cr, -0.4);
  cairo_scale(cr, 1.4, 1.0);
  cairo_arc(cr, 0, 0, 2.2, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
  cairo_close_path(cr);
  cairo_rectangle(cr, 1.8, -10, 1.3, 10);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 3.1, -10);
  cairo_curve_to(cr, 5.5, -8.5, 6.5, -6.5, 5.5, -4);
  cairo_curve_to(cr, 5.5, -6, 4.5, -7, 3.1, -7.5);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void Note(cairo_t* cr, double x, double y, double size, Rgba colour, double edge = MARK_EDGE) {
  NotePath(cr, x, y, size);
  SetColour(cr, colour);
  FillAndOutline(cr, palette::OUTLINE, edge);
}

void Sparkle(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  for (int point = 0; point < 8; ++point) {
    const double reach = point % 2 == 0 ? radius : radius * 0.3;
    const double angle = point * std::numbers::pi / 4;
    cairo_line_to(cr, cx + reach * std::sin(angle), cy - reach * std::cos(angle));
  }
  cairo_close_path(cr);
  SetColour(cr, palette::YELLOW);
  FillAndOutline(cr, palette::OUTLINE, 1.0);
}

// A cloud of three round lobes, outlined as one shape.
void Puff(cairo_t* cr, double cx, double cy, double radius, double edge) {
  for (const auto& [dx, dy, scale] : std::array<std::array<double, 3>, 3>{
           {{-0.6, 0.2, 0.7}, {0.6, 0.25, 0.65}, {0, -0.2, 0.85}}}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + dx * radius, cy + dy * radius, scale * radius, 0, 2 * std::numbers::pi);
  }
  SetColour(cr, palette::OUTLINE);
  cairo_set_line_width(cr, 2 * edge);
  cairo_stroke_preserve(cr);
  SetColour(cr, palette::WHITE);
  cairo_fill(cr);
}

void MarkSurprise(cairo_t* cr) { MarkLetters(cr, "!", 26, palette::RED, -1); }

// Shown on the heroine when a scene makes her a little uneasy.
void MarkSweat(cairo_t* cr) {
  WaterDrop(cr, 18, 15, 11);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 5, 8);
  cairo_line_to(cr, 8, 12);
  cairo_move_to(cr, 4, 16);
  cairo_line_to(cr, 8, 17);
  SetColour(cr, palette::SKY_DARK);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void MarkQuestion(cairo_t* cr) { MarkLetters(cr, "?", 24, palette::SKY_DARK, 0); }

void MarkMusic(cairo_t* cr) {
  Note(cr, 11, 24, 13, palette::VIOLET_LIGHT);
  Note(cr, 21, 17, 11, palette::BLUE_LIGHT);
}

void MarkHeart(cairo_t* cr) {
  HeartPath(cr, 16, 16, 22);
  SetLinearGradient(cr, 6, 6, palette::PETAL, 26, 26, palette::RED);
  FillAndOutline(cr, palette::OUTLINE, MARK_EDGE);
  SetColour(cr, palette::WHITE, 0.8);
  cairo_arc(cr, 11, 12, 2, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

// The cross of bulging veins that means cross.
void MarkAnger(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int quarter = 0; quarter < 4; ++quarter) {
    cairo_save(cr);
    cairo_translate(cr, 16, 16);
    cairo_rotate(cr, quarter * std::numbers::pi / 2);
    cairo_move_to(cr, 3, -10);
    cairo_curve_to(cr, 3, -4, 4, -3, 10, -3);
    cairo_restore(cr);
  }
  StrokeOutlined(cr, palette::RED, 2.5, 1.25);
}

void MarkSilence(cairo_t* cr) {
  for (int dot = 0; dot < 3; ++dot) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 8 + 8 * dot, 20, 2.6, 0, 2 * std::numbers::pi);
  }
  SetColour(cr, palette::WHITE);
  FillAndOutline(cr, palette::OUTLINE, MARK_EDGE);
}

void MarkSparkles(cairo_t* cr) {
  Sparkle(cr, 12, 13, 9);
  Sparkle(cr, 24, 22, 6);
  Sparkle(cr, 25, 7, 4);
}

void MarkSleep(cairo_t* cr) {
  DrawText(cr, "z", 2, 14, 14, {12, Weight::Title, palette::SKY_LIGHT, palette::OUTLINE, 2.5});
  DrawText(cr, "Z", 12, 1, 18, {17, Weight::Title, palette::SKY_LIGHT, palette::OUTLINE, 3.0});
}

void MarkIdea(cairo_t* cr) {
  cairo_arc(cr, 16, 12, 8, 0.75 * std::numbers::pi, 2.25 * std::numbers::pi);
  cairo_line_to(cr, 19, 23);
  cairo_line_to(cr, 13, 23);
  cairo_close_path(cr);
  SetRadialGradient(cr, 14, 10, 10, palette::WHITE, palette::YELLOW);
  FillAndOutline(cr, palette::OUTLINE, MARK_EDGE);
  RoundedRectangle(cr, 12.5, 23, 7, 5, 1.5);
  SetColour(cr, palette::STEEL);
  FillAndOutline(cr, palette::OUTLINE, MARK_EDGE);
}

void MarkTears(cairo_t* cr) {
  WaterDrop(cr, 10, 12, 6);
  WaterDrop(cr, 22, 20, 6);
}

void MarkBlush(cairo_t* cr) {
  for (const double cx : {8.0, 24.0}) {
    cairo_save(cr);
    cairo_translate(cr, cx, 18);
    cairo_scale(cr, 1.6, 1.0);
    cairo_arc(cr, 0, 0, 3.5, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    SetColour(cr, palette::PETAL);
    FillAndOutline(cr, palette::PETAL_DARK, 1.0);
    for (int line = 0; line < 3; ++line) {
      cairo_move_to(cr, cx - 3 + 2.5 * line, 16);
      cairo_line_to(cr, cx - 4 + 2.5 * line, 20);
    }
    SetColour(cr, palette::PETAL_DEEP);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// A huff of steam, for a sulk.
void MarkHuff(cairo_t* cr) {
  Puff(cr, 14, 16, 7, MARK_EDGE);
  Puff(cr, 25, 24, 3.5, 1.0);
}

void MarkDizzy(cairo_t* cr) {
  cairo_move_to(cr, 16, 16);
  for (int step = 1; step <= 60; ++step) {
    const double angle = step * 0.22;
    const double radius = step * 0.2;
    cairo_line_to(cr, 16 + radius * std::cos(angle), 16 + radius * std::sin(angle));
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  StrokeOutlined(cr, palette::VIOLET_LIGHT, 2, 1);
}

void MarkFlower(cairo_t* cr) {
  for (int petal = 0; petal < 5; ++petal) {
    const double angle = petal * 2 * std::numbers::pi / 5;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 16 + 6 * std::sin(angle), 16 - 6 * std::cos(angle), 5, 0, 2 * std::numbers::pi);
  }
  SetColour(cr, palette::PETAL_LIGHT);
  FillAndOutline(cr, palette::OUTLINE, MARK_EDGE);
  SetColour(cr, palette::PETAL_LIGHT);
  for (int petal = 0; petal < 5; ++petal) {
    const double angle = petal * 2 * std::numbers::pi / 5;
    cairo_arc(cr, 16 + 6 * std::sin(angle), 16 - 6 * std::cos(angle), 4.2, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
  }
  cairo_arc(cr, 16, 16, 3.5, 0, 2 * std::numbers::pi);
  SetColour(cr, palette::YELLOW);
  FillAndOutline(cr, palette::HONEY_DARK, 1.0);
}

void MarkStar(cairo_t* cr) {
  StarPath(cr, 16, 17, 12, 5.5, 0);
  SetLinearGradient(cr, 6, 6, palette::GOLD_LIGHT, 26, 28, palette::GOLD);
  FillAndOutline(cr, palette::OUTLINE, MARK_EDGE);
}

using Mark = void (*)(cairo_t*);

constexpr std::array<Mark, 16> MARKS = {&MarkSurprise, &MarkSweat, &MarkQuestion, &MarkMusic,
                                        &MarkHeart,    &MarkAnger, &MarkSilence,  &MarkSparkles,
                                        &MarkSleep,    &MarkIdea,  &MarkTears,    &MarkBlush,
                                        &MarkHuff,     &MarkDizzy, &MarkFlower,   &MarkStar};

void PaintMark(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, MARKS[info.frame]);
}

// Erize hums as she walks in: two notes float up beside her and fade, the five pictures making
// one loop.
void PaintHumming(const FrameInfo& info, const FrameCanvas& canvas) {
  constexpr int PICTURES = 5;
  PaintVector(canvas, [&](cairo_t* cr) {
    for (int note = 0; note < 2; ++note) {
      const double phase = std::fmod((info.frame + note * 2.5) / PICTURES, 1.0);
      const double x = 7 + note * 11 + 3 * std::sin(phase * 2 * std::numbers::pi);
      const double y = 29 - 18 * phase;
      cairo_push_group(cr);
      Note(cr, x, y, 13, note == 0 ? palette::BLUE_LIGHT : palette::PETAL, 1.0);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, 1.0 - 0.7 * phase);
    }
  });
}

// Little birds circling a dazed head. Three birds a third of a turn apart repeat every third of
// a turn, so the eight pictures sweep one third.
void PaintDizzyBirds(const FrameInfo& info, const FrameCanvas& canvas) {
  constexpr int PICTURES = 8;
  constexpr int BIRDS = 3;
  PaintVector(canvas, [&](cairo_t* cr) {
    struct Bird {
      double x, y, scale;
      bool right;
    };
    std::array<Bird, BIRDS> birds{};
    for (int bird = 0; bird < BIRDS; ++bird) {
      const double turn = 2 * std::numbers::pi * (bird + double(info.frame) / PICTURES) / BIRDS;
      // Nearer the viewer is lower down and larger; the far half of the circle flies right.
      const double depth = std::sin(turn);
      birds[bird] = {12 + 7 * std::cos(turn), 13 + 4 * depth, 1.0 + 0.25 * depth, depth < 0};
    }
    std::sort(birds.begin(), birds.end(), [](const Bird& a, const Bird& b) { return a.y < b.y; });
    for (const Bird& bird : birds) {
      cairo_save(cr);
      cairo_translate(cr, bird.x, bird.y);
      cairo_scale(cr, bird.right ? bird.scale : -bird.scale, bird.scale);
      cairo_move_to(cr, 3.2, -0.8);
      cairo_line_to(cr, 5.6, 0.2);
      cairo_line_to(cr, 3.2, 1.2);
      cairo_close_path(cr);
      SetColour(cr, palette::ORANGE);
      FillAndOutline(cr, palette::OUTLINE, 0.8);
      cairo_arc(cr, 0, 0, 3.6, 0, 2 * std::numbers::pi);
      SetRadialGradient(cr, -1, -1.5, 4, palette::YELLOW, palette::HONEY);
      FillAndOutline(cr, palette::OUTLINE, 1.0);
      cairo_move_to(cr, -2.6, 0);
      cairo_curve_to(cr, -1.5, -2.2, 0.5, -1.5, 0.2, 0.8);
      cairo_close_path(cr);
      SetColour(cr, palette::HONEY_DARK);
      cairo_fill(cr);
      cairo_arc(cr, 1.5, -0.8, 0.7, 0, 2 * std::numbers::pi);
      SetColour(cr, palette::OUTLINE);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  });
}

const SheetPainter PAINTERS[] = {
    {"aaabbb/erize1.png", &PaintErize},    {"aaabbb/erize2bgdr.png", &PaintErize},
    {"aaabbb/erize3bgd.png", &PaintErize}, {"aaabbb/erize4bgr.png", &PaintErize},
    {"aaabbb/erize5bg.png", &PaintErize},  {"aaabbb/erize6bdr.png", &PaintErize},
    {"aaabbb/erize7bd.png", &PaintErize},  {"aaabbb/erize8br.png", &PaintErize},
    {"aaabbb/erize9b.png", &PaintErize},   {"aaabbb/erize10gdr.png", &PaintErize},
    {"aaabbb/erize11gd.png", &PaintErize}, {"aaabbb/erize12gr.png", &PaintErize},
    {"aaabbb/erize13g.png", &PaintErize},  {"aaabbb/erize14dr.png", &PaintErize},
    {"aaabbb/erize15d.png", &PaintErize},  {"aaabbb/erize16r.png", &PaintErize},
    {"aaabbb/erizedead.png", &PaintFall},  {"aaabbb/siruco.png", &PaintShiruco},
    {"aaabbb/crleo.png", &PaintCrleo},     {"aaabbb/hyoujou.png", &PaintMark},
    {"aaabbb/rrrrr.png", &PaintHumming},   {"aaabbb/piyopiyo.png", &PaintDizzyBirds},
};

}  // namespace

std::span<const SheetPainter> CharacterPainters() { return PAINTERS; }

}  // namespace content
