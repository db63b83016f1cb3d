// Items, keys, hearts and the battle's shots.
#include <cmath>
#include <numbers>

#include "tools/content/painters.h"
#include "tools/content/palette.h"
#include "tools/content/things_pixels.h"
#include "tools/content/vector_art.h"

namespace content {

namespace {

using namespace palette;

constexpr double PI = std::numbers::pi;

constexpr Ramp GOLD_RAMP{GOLD_LIGHT, GOLD, GOLD_DARK, HONEY_DARK};
constexpr Ramp SILVER_RAMP{WHITE, STONE_LIGHT, STONE, STONE_DARK};
constexpr Ramp STEEL_RAMP{STEEL_LIGHT, STEEL, STEEL_DARK, STEEL_DEEP};
constexpr Ramp BRONZE_RAMP{HONEY_LIGHT, HONEY, HONEY_DARK, WOOD_DARK};
constexpr Ramp PETAL_RAMP{PETAL_LIGHT, PETAL, PETAL_DARK, PETAL_DEEP};
constexpr Ramp VIOLET_RAMP{VIOLET_LIGHT, VIOLET, VIOLET_DARK, VIOLET_DEEP};
constexpr Ramp LEAF_RAMP{LEAF_LIGHT, LEAF, LEAF_DARK, LEAF_DEEP};
constexpr Ramp SKY_RAMP{SKY_LIGHT, SKY, SKY_DARK, SKY_DEEP};
constexpr Ramp BLUE_RAMP{BLUE_LIGHT, BLUE, BLUE_DARK, BLUE_DEEP};
constexpr Ramp RED_RAMP{RED_LIGHT, RED, RED_DARK, PETAL_DEEP};
constexpr Ramp WOOD_RAMP{WOOD_LIGHT, WOOD, WOOD_DARK, WOOD_DEEP};
constexpr Ramp CREAM_RAMP{WHITE, CREAM, CREAM_DARK, CREAM_DEEP};
constexpr Ramp MINT_RAMP{WHITE, MINT, LEAF, LEAF_DARK};
constexpr Ramp NIGHT_RAMP{NIGHT_LIGHT, NIGHT, NIGHT_DARK, NIGHT_DEEP};

// ---------------------------------------------------------------------------------------------
// Field items. Each is drawn once in design units, so the 32 x 32 picture on the field and the
// 16 x 32 icon in the heads-up display are the same object.

enum class Bow { Round, Square, Clover, Heart, Star };

struct KeyLook {
  Ramp metal;
  Rgba gem;
  Bow bow;
};

// The keys of doors 1 to 8 (door 8 takes two), then a spare: each door's key has its own
// colour and bow, so a player can tell which ones are still missing.
constexpr KeyLook KEYS[] = {
    {GOLD_RAMP, SKY, Bow::Round},      {BRONZE_RAMP, LEAF, Bow::Clover},
    {SILVER_RAMP, PETAL, Bow::Round},  {STEEL_RAMP, FLUORESCENT, Bow::Square},
    {PETAL_RAMP, WHITE, Bow::Heart},   {SILVER_RAMP, MINT, Bow::Clover},
    {LEAF_RAMP, YELLOW, Bow::Round},   {VIOLET_RAMP, GOLD, Bow::Star},
    {GOLD_RAMP, VIOLET, Bow::Star},    {SILVER_RAMP, SKY, Bow::Square},
};

PixelArt::Shape BowShape(Bow bow) {
  switch (bow) {
    case Bow::Square:
      return Box(3.5, 10, 12, 12);
    case Bow::Clover:
      return Either(Disc(9.5, 11.5, 4), Either(Disc(5.5, 18.5, 4), Disc(13.5, 18.5, 4)));
    case Bow::Heart:
      return Heart(9.5, 16, 14);
    case Bow::Star:
      return Star(9.5, 16.5, 8, 4, 5, 0);
    case Bow::Round:
      break;
  }
  return Disc(9.5, 16, 6.5);
}

void DrawKey(PixelArt& art, int variant) {
  const KeyLook& key = KEYS[variant];
  const PixelArt::Shape blade =
      Either(Box(14, 14.5, 15, 3.5), Either(Box(21, 17, 2.5, 5), Box(25.5, 17, 2.5, 6.5)));
  art.Fill(Either(BowShape(key.bow), blade), key.metal);
  art.Fill(Disc(9.5, 16, 2.5), key.gem);
  art.Dot(8.5, 15, WHITE);
}

void DrawBoots(PixelArt& art, int) {
  // A boot with a wing at the heel: the outfit part that makes Erize walk faster.
  art.Fill(Either(Box(11, 6, 9, 16), Ellipse(18, 22, 9, 4.5)), WOOD_RAMP);
  art.Fill(Box(9, 24.5, 19, 3), WOOD_DEEP);
  art.Fill(Box(10, 5.5, 11, 3.5), BLUE_RAMP);
  art.Fill(Either(Ellipse(6, 10, 4.5, 1.7), Either(Ellipse(5, 13.5, 5, 1.7), Ellipse(6, 17, 4, 1.6))),
           SKY_RAMP);
}

void DrawGlasses(PixelArt& art, int) {
  const PixelArt::Shape rims = Either(Minus(Disc(9, 17, 6), Disc(9, 17, 4)),
                                      Minus(Disc(23, 17, 6), Disc(23, 17, 4)));
  art.Fill(Either(rims, Stroke(14, 15, 18, 15, 2)), GOLD_RAMP);
  art.Fill(Either(Stroke(3.5, 16, 2, 11, 1.6), Stroke(28.5, 16, 30, 11, 1.6)), GOLD_DARK);
  art.Fill(Either(Disc(9, 17, 4), Disc(23, 17, 4)), SKY_LIGHT);
  art.Fill(Either(Stroke(7, 17, 9, 15, 1), Stroke(21, 17, 23, 15, 1)), WHITE);
}

void DrawCape(PixelArt& art, int) {
  const PixelArt::Shape cloth = [](double u, double v) {
    const double halfWidth = 4 + (v - 7) * 0.5;
    return v >= 7 && std::abs(u - 16) <= halfWidth && v <= 26.5 + std::sin(u * 1.1) * 1.3;
  };
  art.Fill(cloth, RED_RAMP);
  art.Fill(Box(15.5, 11, 1, 14), RED_DARK);
  art.Fill(Ellipse(16, 7.5, 7.5, 2.5), GOLD_RAMP);
  art.Fill(Disc(16, 8, 1.8), SKY);
}

constexpr Rgba LAMP_GLASS[] = {GOLD_LIGHT, SKY_LIGHT, PETAL_LIGHT};

void DrawLamp(PixelArt& art, int variant) {
  art.Fill(Minus(Disc(16, 6, 3), Disc(16, 6, 1.7)), STEEL_DARK);
  art.Fill(Box(11, 11, 10, 12), LAMP_GLASS[variant]);
  art.Fill(Ellipse(16, 17.5, 2.3, 3.6), ORANGE);
  art.Fill(Ellipse(16, 18.5, 1.2, 2.2), YELLOW);
  art.Fill(Either(Box(9.5, 8, 13, 3.5), Box(8.5, 23, 15, 3.5)), STEEL_RAMP);
  art.Fill(Either(Box(10, 11, 1.6, 12), Box(20.4, 11, 1.6, 12)), STEEL_DARK);
}

void DrawHeartContainer(PixelArt& art, int) {
  // A gold-rimmed heart: taking it lengthens the life gauge.
  art.Fill(Heart(16, 16.5, 27), GOLD_RAMP);
  art.Fill(Heart(16, 16.5, 20), RED_RAMP);
  art.Fill(Ellipse(11.5, 12.5, 2, 1.4), WHITE);
  art.Fill(Either(Box(15, 13, 2, 7), Box(12.5, 15.5, 7, 2)), GOLD_LIGHT);
}

constexpr Ramp SIGHT_LENS[] = {SKY_RAMP, LEAF_RAMP, PETAL_RAMP, VIOLET_RAMP};

void DrawSight(PixelArt& art, int variant) {
  // A magnifying glass with an eye in its lens: each one lets Erize see more hidden things.
  art.Fill(Stroke(19.5, 19.5, 27, 27, 4), WOOD_RAMP);
  art.Fill(Minus(Disc(13, 13, 9), Disc(13, 13, 6.5)), GOLD_RAMP);
  art.Fill(Disc(13, 13, 6.5), SIGHT_LENS[variant].light);
  art.Fill(Ellipse(13, 13.5, 4.5, 2.6), WHITE);
  art.Fill(Disc(13, 13.5, 2), SIGHT_LENS[variant].dark);
  art.Dot(13, 13, OUTLINE);
  art.Fill(Stroke(9, 10, 11, 8.5, 1), WHITE);
  for (int pip = 0; pip <= variant; ++pip) {
    art.Dot(22 + pip * 2, 22 + pip * 2, GOLD_LIGHT);
  }
}

void DrawArmour(PixelArt& art, int) {
  const PixelArt::Shape plate =
      Minus(Both(Ellipse(16, 13, 10, 13), Box(0, 6, 32, 20)), Disc(16, 4.5, 5));
  art.Fill(Either(Ellipse(7, 9.5, 4.5, 3.5), Ellipse(25, 9.5, 4.5, 3.5)), STEEL_RAMP);
  art.Fill(plate, STEEL_RAMP);
  art.Fill(Box(15, 10, 2, 15), GOLD);
  art.Fill(Disc(16, 15, 2.6), BLUE_RAMP);
  art.Dot(15, 14, WHITE);
}

void DrawBubbleWand(PixelArt& art, int) {
  art.Fill(Stroke(7, 28, 15, 18, 2.8), PETAL_RAMP);
  art.Fill(Disc(19, 12, 5), Faded(SKY_LIGHT, 0.55));
  art.Fill(Minus(Disc(19, 12, 7), Disc(19, 12, 5)), GOLD_RAMP);
  art.Fill(Minus(Disc(25, 24, 4.5), Disc(25, 24, 3.3)), SKY);
  art.Fill(Minus(Disc(28, 5, 2.8), Disc(28, 5, 1.6)), SKY);
  art.Dot(23.5, 22.5, WHITE);
  art.Dot(16.5, 9.5, WHITE);
}

void DrawTeapot(PixelArt& art, int) {
  art.Fill(Minus(Ellipse(6.5, 18, 4, 5), Ellipse(6.5, 18, 2, 3)), CREAM_RAMP);
  art.Fill(Stroke(21, 19, 28.5, 11.5, 3), CREAM_RAMP);
  art.Ball(15, 19, 8.5, CREAM_RAMP);
  art.Fill(Box(7, 21, 16, 1.5), GOLD);
  art.Fill(Ellipse(15, 10.5, 5.5, 2), GOLD_RAMP);
  art.Fill(Disc(15, 8, 1.7), GOLD_RAMP);
  art.Fill(Disc(15, 17.5, 2), PETAL_DARK);
  art.Dot(17.5, 17.5, LEAF);
}

void DrawPocketWatch(PixelArt& art, int) {
  art.Fill(Minus(Disc(16, 4.5, 2.6), Disc(16, 4.5, 1.3)), GOLD_DARK);
  art.Fill(Box(14.5, 6.5, 3, 3), GOLD_RAMP);
  art.Fill(Disc(16, 18, 10), GOLD_RAMP);
  art.Fill(Disc(16, 18, 7.5), SKY_LIGHT);
  for (double angle = 0; angle < 2 * PI; angle += PI / 2) {
    art.Dot(16 + 6 * std::cos(angle), 18 + 6 * std::sin(angle), SKY_DARK);
  }
  // Hands stopped at ten past ten, the face frosted blue: the item that halts the life timer.
  art.Fill(Either(Stroke(16, 18, 12.5, 14, 1.4), Stroke(16, 18, 20.5, 14.5, 1.4)), INK);
  art.Fill(Ellipse(13, 14, 2, 1.2), WHITE);
}

void DrawRevivePotion(PixelArt& art, int) {
  art.Fill(Box(13, 7, 6, 6), SKY_LIGHT);
  art.Fill(Box(12, 3.5, 8, 4), WOOD_RAMP);
  art.Ball(16, 20, 8.5, PETAL_RAMP);
  art.Fill(Heart(16, 20.5, 8), WHITE);
}

void DrawRefillHeart(PixelArt& art, int variant) {
  const double size = variant == 1 ? 23 : 14;
  art.Fill(Heart(16, 17, size), RED_RAMP);
  art.Fill(Ellipse(16 - size * 0.22, 17 - size * 0.2, size * 0.09, size * 0.06 + 0.5), WHITE);
}

struct ItemLook {
  void (*draw)(PixelArt&, int);
  int variant;
};

constexpr ItemLook KAGI_ITEMS[] = {
    {DrawKey, 0},  {DrawKey, 1},     {DrawKey, 2},        {DrawKey, 3},
    {DrawKey, 4},  {DrawKey, 5},     {DrawKey, 6},        {DrawKey, 7},
    {DrawKey, 8},  {DrawBoots, 0},   {DrawGlasses, 0},    {DrawCape, 0},
    {DrawLamp, 0},  {DrawLamp, 1},   {DrawLamp, 2}, {DrawKey, 9},
};

constexpr ItemLook HEART_ITEMS[] = {
    {DrawHeartContainer, 0}, {DrawHeartContainer, 1}, {DrawHeartContainer, 2},
    {DrawHeartContainer, 3}, {DrawHeartContainer, 4}, {DrawSight, 0},
    {DrawSight, 1},          {DrawSight, 2},          {DrawSight, 3},
    {DrawArmour, 0},         {DrawBubbleWand, 0},     {DrawTeapot, 0},
    {DrawPocketWatch, 0},    {DrawRevivePotion, 0},   {DrawRefillHeart, 1},
    {DrawRefillHeart, 0},
};

// The heads-up icons keep the field sheet's order except that the bubble wand and the teapot
// sit after the hearts, where the display looks for them.
constexpr ItemLook HEART_ICONS[] = {
    {DrawHeartContainer, 0}, {DrawHeartContainer, 1}, {DrawHeartContainer, 2},
    {DrawHeartContainer, 3}, {DrawHeartContainer, 4}, {DrawSight, 0},
    {DrawSight, 1},          {DrawSight, 2},          {DrawSight, 3},
    {DrawArmour, 0},         {DrawRefillHeart, 1},    {DrawRefillHeart, 0},
    {DrawPocketWatch, 0},    {DrawRevivePotion, 0},   {DrawBubbleWand, 0},
    {DrawTeapot, 0},
};

void PaintFieldItem(const ItemLook& item, const FrameCanvas& canvas) {
  PixelArt art(canvas.width, canvas.height);
  item.draw(art, item.variant);
  art.Outline();
  // A lamp is only worth carrying for its light.
  if (item.draw == &DrawLamp) {
    art.Halo(YELLOW, 3);
  }
  // A glint in the top corner, so an item lying on the floor catches the eye.
  art.Glint(27, 4, 2, WHITE);
  art.DrawOn(canvas);
}

// A 16 x 32 icon: the item shrunk into a dark slot that reads on the black bottom bar.
void PaintItemIcon(const ItemLook& item, const FrameCanvas& canvas) {
  PixelArt slot(canvas.width, canvas.height);
  slot.Fill(Box(0.5, 4.5, 15, 23), NIGHT_RAMP);
  slot.Outline(VIOLET_LIGHT);
  slot.DrawOn(canvas);
  constexpr double scale = 0.56;
  PixelArt art(canvas.width, canvas.height,
               {canvas.width / 2.0 - 16 * scale, canvas.height / 2.0 - 16 * scale, scale});
  item.draw(art, item.variant);
  art.Outline();
  art.DrawOn(canvas);
}

void PaintKagi(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintFieldItem(KAGI_ITEMS[info.frame], canvas);
}

void PaintKagiGet(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintItemIcon(KAGI_ITEMS[info.frame], canvas);
}

void PaintHartMegusuri(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintFieldItem(HEART_ITEMS[info.frame], canvas);
}

void PaintGetHartMegusuri(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintItemIcon(HEART_ICONS[info.frame], canvas);
}

// ---------------------------------------------------------------------------------------------
// Orbs (tama): the grounds' wisp shot and spinner, a garden ornament, the office's ghost and
// watchers, and Crleo's two plain shots.

// Two dark eyes `gap` apart around (cx, cy), turned by (lookX, lookY) pixels, each with a
// catch-light.
void DrawEyes(PixelArt& art, double cx, double cy, double gap, double lookX, double lookY) {
  for (const double side : {-1.0, 1.0}) {
    const double x = cx + side * gap / 2 + lookX;
    art.Fill(Ellipse(x, cy + lookY, 1.1, 2), OUTLINE);
    art.Dot(x - 0.5, cy + lookY - 1, WHITE);
  }
}

void DrawWispShot(PixelArt& art) {
  // It drifts to the left, so its flame trails out to the right.
  art.Fill(Either(Disc(27, 15, 1.8), Either(Disc(23, 15.5, 3.2), Disc(19, 16, 5))), SKY_RAMP);
  art.Ball(12, 16, 7, SKY_RAMP);
  art.Fill(Disc(12, 16, 3), WHITE);
}

void DrawOrnament(PixelArt& art) {
  art.Fill(Box(11, 22, 10, 4), STONE);
  art.Fill(Box(9, 25, 14, 3), STONE_DARK);
  art.Ball(16, 16, 7, SKY_RAMP);
}

// The ornament's orb awake: it floats off its stand with a face and a wavy tail.
void DrawGhostOrb(PixelArt& art, int step) {
  const double rise = (step == 1 || step == 3) ? -1 : (step == 2 ? -2 : 0);
  const double sway = step < 2 ? 1 : -1;
  art.Fill(Ellipse(16 + sway, 23 + rise, 5, 4), SKY_RAMP);
  art.Fill(Ellipse(16 - sway * 2, 26 + rise, 2.5, 2.5), SKY);
  art.Ball(16, 15 + rise, 8, SKY_RAMP);
  DrawEyes(art, 16, 15 + rise, 6, sway * 0.5, 0);
  art.Fill(Ellipse(16, 19.5 + rise, 1.5, 1), PETAL_DARK);
}

void DrawCrleoShot(PixelArt& art, const Ramp& ramp, Rgba core) {
  art.Ball(16, 16, 9.5, ramp);
  art.Fill(Star(16, 16.5, 6, 2.6, 4, 0), core);
  art.Fill(Disc(12.5, 12.5, 1.5), WHITE);
}

void DrawSpinner(PixelArt& art, int step) {
  // Eight spikes turned by a quarter of their spacing each frame, so four frames loop.
  art.Fill(Star(16, 16, 14.5, 8, 8, step * PI / 16), GOLD_RAMP);
  art.Ball(16, 16, 7.5, RED_RAMP);
  DrawEyes(art, 16, 16, 5, 0, 0.5);
}

// Watchers stare, glance left, blink and glance right.
void DrawWatcher(PixelArt& art, int step) {
  constexpr double LOOK[] = {0, -2, 0, 2};
  art.Ball(16, 16, 11, STEEL_RAMP);
  if (step == 2) {
    art.Fill(Box(8, 15.5, 16, 1.6), STEEL_DEEP);
    return;
  }
  art.Fill(Ellipse(16, 16, 7.5, 5), WHITE);
  art.Fill(Disc(16 + LOOK[step], 16, 3.4), BLUE_RAMP);
  art.Fill(Disc(16 + LOOK[step], 16, 1.5), OUTLINE);
  art.Dot(15 + LOOK[step], 14.5, WHITE);
}

void PaintTama(const FrameInfo& info, const FrameCanvas& canvas) {
  PixelArt art(canvas.width, canvas.height);
  const int step = info.frame % 4;
  switch (info.frame) {
    case 0:
      DrawWispShot(art);
      break;
    case 1:
      DrawOrnament(art);
      break;
    case 2:
      DrawCrleoShot(art, VIOLET_RAMP, GOLD_LIGHT);
      break;
    case 3:
      DrawCrleoShot(art, RED_RAMP, YELLOW);
      break;
    default:
      if (info.frame < 8) {
        DrawGhostOrb(art, step);
      } else if (info.frame < 12) {
        DrawSpinner(art, step);
      } else {
        DrawWatcher(art, step);
      }
  }
  art.Outline();
  if (info.frame == 2 || info.frame == 3) {
    // Crleo's shots fly over the battle's darkest floors too: a pale rim keeps them readable.
    art.Halo(WHITE, 2);
  }
  art.DrawOn(canvas);
}

// ---------------------------------------------------------------------------------------------
// Walking critters: the round seed-ball of the grounds and the office's tea things.

// Feet for a four-step walk: steps 1 and 3 lift one foot and raise the body a pixel.
double WalkLift(int step) { return step % 2 == 1 ? -1 : 0; }

void DrawFeet(PixelArt& art, double cx, double groundY, double gap, int step, const Ramp& ramp) {
  const double leftLift = step == 1 ? -2 : 0;
  const double rightLift = step == 3 ? -2 : 0;
  art.Fill(Ellipse(cx - gap / 2, groundY + leftLift, 3, 2), ramp);
  art.Fill(Ellipse(cx + gap / 2, groundY + rightLift, 3, 2), ramp);
}

// Rows face down, right, left and up, as every walker of the field.
void PaintTamawo(const FrameInfo& info, const FrameCanvas& canvas) {
  const int facing = info.frame / 4;
  const int step = info.frame % 4;
  const double lift = WalkLift(step);
  constexpr double LOOK_X[] = {0, 1, -1, 0};
  const double lookX = LOOK_X[facing] * 3;
  PixelArt art(canvas.width, canvas.height);
  DrawFeet(art, 16, 27, facing == 0 || facing == 3 ? 10 : 7, step, BRONZE_RAMP);
  art.Fill(Stroke(16 - lookX, 7 + lift, 18 - lookX * 1.5, 3 + lift, 2), LEAF_RAMP);
  art.Fill(Ellipse(20 - lookX * 1.5, 4 + lift, 3, 1.6), LEAF);
  art.Ball(16, 16 + lift, 10, PETAL_RAMP);
  if (facing != 3) {
    DrawEyes(art, 16 + lookX, 16 + lift, facing == 0 ? 7 : 5, LOOK_X[facing] * 0.6, 0.4);
    art.Fill(Ellipse(16 + lookX * 1.3, 21 + lift, 1.5, 0.9), PETAL_DEEP);
  }
  art.Outline();
  art.DrawOn(canvas);
}

void DrawTeapotWalker(PixelArt& art, int step) {
  const double lift = WalkLift(step);
  DrawFeet(art, 16, 27, 9, step, CREAM_RAMP);
  art.Fill(Minus(Ellipse(5.5, 16 + lift, 4, 5), Ellipse(5.5, 16 + lift, 2, 3)), CREAM_RAMP);
  art.Fill(Stroke(22, 17 + lift, 29, 9 + lift, 3), CREAM_RAMP);
  art.Ball(15, 17 + lift, 9, CREAM_RAMP);
  art.Fill(Ellipse(15, 8 + lift, 5.5, 2), PETAL_RAMP);
  art.Fill(Disc(15, 5.5 + lift - (step == 2 ? 1 : 0), 1.7), PETAL_RAMP);
  art.Fill(Box(7, 21 + lift, 16, 1.5), PETAL);
  DrawEyes(art, 15, 15 + lift, 6, 0.5, 0);
}

void DrawMugWalker(PixelArt& art, int step) {
  const double lift = WalkLift(step);
  DrawFeet(art, 15, 27, 8, step, WOOD_RAMP);
  art.Fill(Minus(Ellipse(24, 16 + lift, 4.5, 5), Ellipse(24, 16 + lift, 2.3, 3)), BRICK);
  art.Fill(Box(7, 8 + lift, 16, 17), RED_RAMP);
  art.Fill(Ellipse(15, 8.5 + lift, 7, 1.6), WOOD_DEEP);
  art.Fill(Box(7, 19 + lift, 16, 2), CREAM);
  DrawEyes(art, 15, 14 + lift, 6, -0.5, 0);
  // Steam curls up from the coffee, drifting with the step.
  const double drift = step < 2 ? -1 : 1;
  art.Fill(Stroke(13 + drift, 5 + lift, 14 - drift, 1, 1.3), WHITE);
}

void DrawTeacup(PixelArt& art, bool onSaucer) {
  if (onSaucer) {
    art.Fill(Ellipse(16, 24, 12, 3.5), CREAM_RAMP);
  }
  art.Fill(Minus(Ellipse(24.5, 17, 3.6, 3.8), Ellipse(24.5, 17, 1.8, 2)), PETAL_RAMP);
  art.Fill(Both(Ellipse(16, 14, 9, 10), Box(0, 14, 32, 10)), PETAL_RAMP);
  art.Fill(Ellipse(16, 14, 9, 2.4), HONEY_DARK);
  art.Fill(Box(7.5, 17, 17, 1.3), WHITE);
}

void DrawSteam(PixelArt& art, int step) {
  const double sway = step % 2 == 0 ? 1 : -1;
  art.Fill(Stroke(13 - sway, 10, 13 + sway, 4 - step % 2, 1.4), WHITE);
  art.Fill(Stroke(19 + sway, 10, 19 - sway, 3 + step % 2, 1.4), WHITE);
}

void DrawWings(PixelArt& art, int step) {
  // Flapping: up, level, down, level.
  constexpr double TIP_Y[] = {3, 10, 17, 10};
  for (const double side : {-1.0, 1.0}) {
    const double root = 16 + side * 6;
    const double tip = 16 + side * 15;
    art.Fill(Either(Stroke(root, 17, tip, TIP_Y[step], 3.4),
                    Stroke(root, 19, tip - side * 2, TIP_Y[step] + 4, 2.6)),
             CREAM_RAMP);
  }
}

// Rows: the teapot walker, the mug walker, a steaming cup and the same cup flying away.
void PaintOchaCoffee(const FrameInfo& info, const FrameCanvas& canvas) {
  const int step = info.frame % 4;
  PixelArt art(canvas.width, canvas.height);
  switch (info.frame / 4) {
    case 0:
      DrawTeapotWalker(art, step);
      break;
    case 1:
      DrawMugWalker(art, step);
      break;
    case 2:
      DrawTeacup(art, true);
      DrawSteam(art, step);
      break;
    default:
      DrawWings(art, step);
      DrawTeacup(art, false);
  }
  art.Outline();
  art.DrawOn(canvas);
}

const SheetPainter PAINTERS[] = {
    {"aaabbb/kagi.png", &PaintKagi},
    {"aaabbb/kagiget.png", &PaintKagiGet},
    {"aaabbb/hartmegusuri.png", &PaintHartMegusuri},
    {"aaabbb/gethartmegusuri.png", &PaintGetHartMegusuri},
    {"aaabbb/tama.png", &PaintTama},
    {"aaabbb/tamawo.png", &PaintTamawo},
    {"aaabbb/ochacoffee.png", &PaintOchaCoffee},
};

}  // namespace

std::span<const SheetPainter> ThingPainters() { return PAINTERS; }

}  // namespace content
