// Items, keys, hearts and the battle's shots.
#include <algorithm>
#include <cmath>
#include <cstdint>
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
    {GOLD_RAMP, SKY, Bow::Round},     {BRONZE_RAMP, LEAF, Bow::Clover},
    {SILVER_RAMP, PETAL, Bow::Round}, {STEEL_RAMP, FLUORESCENT, Bow::Square},
    {PETAL_RAMP, WHITE, Bow::Heart},  {SILVER_RAMP, MINT, Bow::Clover},
    {LEAF_RAMP, YELLOW, Bow::Round},  {VIOLET_RAMP, GOLD, Bow::Star},
    {GOLD_RAMP, VIOLET, Bow::Star},   {SILVER_RAMP, SKY, Bow::Square},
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
  // A red boot with a wing at the heel, as she wears them: the outfit part that makes her
  // walk faster.
  art.Fill(Either(Box(11, 6, 9, 16), Ellipse(18, 22, 9, 4.5)), RED_RAMP);
  art.Fill(Box(9, 24.5, 19, 3), WOOD_DEEP);
  art.Fill(Box(10, 5.5, 11, 3.5), GOLD_RAMP);
  art.Fill(
      Either(Ellipse(6, 10, 4.5, 1.7), Either(Ellipse(5, 13.5, 5, 1.7), Ellipse(6, 17, 4, 1.6))),
      SKY_RAMP);
}

void DrawGloves(PixelArt& art, int) {
  // A pair of white gloves with gold cuffs, as she wears them.
  const PixelArt::Shape palms = Either(Ellipse(10, 16, 5, 6.5), Ellipse(22, 16, 5, 6.5));
  const PixelArt::Shape thumbs = Either(Ellipse(4.5, 15, 2, 3), Ellipse(27.5, 15, 2, 3));
  const PixelArt::Shape fingers = Either(Either(Box(6, 6, 2.5, 6), Box(9, 5, 2.5, 6)),
                                         Either(Box(12, 6, 2.5, 6), Box(17.5, 6, 2.5, 6)));
  const PixelArt::Shape moreFingers = Either(Box(20.5, 5, 2.5, 6), Box(23.5, 6, 2.5, 6));
  art.Fill(Either(Either(palms, thumbs), Either(fingers, moreFingers)), CREAM_RAMP);
  art.Fill(Either(Box(5.5, 21, 9, 4), Box(17.5, 21, 9, 4)), GOLD_RAMP);
}

void DrawCape(PixelArt& art, int) {
  // Her petal-pink cape with its gold clasp: it keeps the office's hurting floors off her.
  const PixelArt::Shape cloth = [](double u, double v) {
    const double halfWidth = 4 + (v - 7) * 0.5;
    return v >= 7 && std::abs(u - 16) <= halfWidth && v <= 26.5 + std::sin(u * 1.1) * 1.3;
  };
  art.Fill(cloth, PETAL_RAMP);
  art.Fill(Box(15.5, 11, 1, 14), PETAL_DARK);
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
    {DrawKey, 0},  {DrawKey, 1},  {DrawKey, 2},  {DrawKey, 3},   {DrawKey, 4},    {DrawKey, 5},
    {DrawKey, 6},  {DrawKey, 7},  {DrawKey, 8},  {DrawBoots, 0}, {DrawGloves, 0}, {DrawCape, 0},
    {DrawLamp, 0}, {DrawLamp, 1}, {DrawLamp, 2}, {DrawKey, 9},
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

// ---------------------------------------------------------------------------------------------
// Shots of the battle, drawn smooth: bright fills, a dark outline and a highlight, so they read
// over any floor. Each is centred in its cell, as some are drawn from their centre.

constexpr double SHOT_OUTLINE = 1.4;

void Highlight(cairo_t* cr, double cx, double cy, double radius) {
  SetColour(cr, WHITE, 0.9);
  cairo_new_path(cr);
  cairo_arc(cr, cx - radius * 0.38, cy - radius * 0.38, radius * 0.2, 0, 2 * PI);
  cairo_fill(cr);
}

// A soap bubble: a clear film tinted at the rim, a sheen of a second colour and a glint.
void Bubble(cairo_t* cr, double cx, double cy, double radius, Rgba tint, Rgba sheen) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * PI);
  cairo_pattern_t* film =
      cairo_pattern_create_radial(cx - radius * 0.3, cy - radius * 0.3, 0, cx, cy, radius);
  // Clear enough to see the floor through, tinted enough to see on a black one.
  cairo_pattern_add_color_stop_rgba(film, 0, 1, 1, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(film, 0.6, tint.r / 255.0, tint.g / 255.0, tint.b / 255.0,
                                    0.55);
  cairo_pattern_add_color_stop_rgba(film, 1, tint.r / 255.0, tint.g / 255.0, tint.b / 255.0, 1);
  cairo_set_source(cr, film);
  cairo_pattern_destroy(film);
  cairo_fill_preserve(cr);
  SetColour(cr, OUTLINE, 0.8);
  cairo_set_line_width(cr, SHOT_OUTLINE);
  cairo_stroke(cr);
  SetColour(cr, sheen, 0.9);
  cairo_set_line_width(cr, radius * 0.16);
  cairo_arc(cr, cx, cy, radius * 0.72, PI * 0.15, PI * 0.6);
  cairo_stroke(cr);
  SetColour(cr, WHITE, 0.95);
  cairo_arc(cr, cx, cy, radius * 0.72, PI * 1.1, PI * 1.4);
  cairo_stroke(cr);
  Highlight(cr, cx, cy, radius);
}

struct BubbleTint {
  Rgba tint, sheen;
};

constexpr BubbleTint SHABON_TINTS[] = {
    {SKY, PETAL}, {PETAL, YELLOW}, {MINT, SKY}, {VIOLET_LIGHT, MINT}, {YELLOW, PETAL},
};

void PaintShabon(const FrameInfo& info, const FrameCanvas& canvas) {
  const BubbleTint& look = SHABON_TINTS[info.frame];
  PaintVector(canvas, [&](cairo_t* cr) {
    Bubble(cr, canvas.width / 2.0, canvas.height / 2.0, canvas.width / 2.0 - 2, look.tint,
           look.sheen);
  });
}

// Black tea, rose tea, milk tea and green tea, each a bubble holding a swirl of its tea.
constexpr Rgba TEAS[] = {HONEY_DARK, PETAL_DARK, CREAM_DARK, LEAF};

void PaintRoyalShabonTea(const FrameInfo& info, const FrameCanvas& canvas) {
  const Rgba tea = TEAS[info.frame];
  PaintVector(canvas, [&](cairo_t* cr) {
    const double c = canvas.width / 2.0;
    const double radius = c - 2;
    cairo_save(cr);
    cairo_arc(cr, c, c, radius - 0.5, 0, 2 * PI);
    cairo_clip(cr);
    // The tea's surface rocks a little from frame to frame.
    const double tilt = (info.frame % 2 == 0 ? 1 : -1) * 1.5;
    cairo_move_to(cr, 0, c + 3 - tilt);
    cairo_curve_to(cr, c * 0.6, c + 1, c * 1.4, c + 5, 2 * c, c + 3 + tilt);
    cairo_line_to(cr, 2 * c, 2 * c);
    cairo_line_to(cr, 0, 2 * c);
    cairo_close_path(cr);
    SetLinearGradient(cr, 0, c, Faded(tea, 0.75), 0, 2 * c, tea);
    cairo_fill(cr);
    cairo_restore(cr);
    Bubble(cr, c, c, radius, tea, GOLD_LIGHT);
  });
}

// Paint blobs in ten colours: a wobbly drop with a droplet behind it, as if flung from a brush.
constexpr Ramp PAINTS[] = {RED_RAMP,   {HONEY_LIGHT, ORANGE, BRICK_LIGHT, BRICK},
                           GOLD_RAMP,  LEAF_RAMP,
                           MINT_RAMP,  SKY_RAMP,
                           BLUE_RAMP,  VIOLET_RAMP,
                           PETAL_RAMP, WOOD_RAMP};

void BlobPath(cairo_t* cr, double cx, double cy, double radius, int lobes, double turn) {
  cairo_new_path(cr);
  constexpr int STEPS = 48;
  for (int i = 0; i <= STEPS; ++i) {
    const double angle = 2 * PI * i / STEPS;
    const double r = radius * (1 + 0.09 * std::cos(lobes * (angle - turn)));
    cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
  }
  cairo_close_path(cr);
}

void ShadedFill(cairo_t* cr, double cx, double cy, double radius, const Ramp& ramp) {
  SetRadialGradient(cr, cx - radius * 0.35, cy - radius * 0.35, radius * 1.4, ramp.light,
                    ramp.dark);
  FillAndOutline(cr, OUTLINE, SHOT_OUTLINE);
}

void PaintEnoguDan(const FrameInfo& info, const FrameCanvas& canvas) {
  const Ramp& paint = PAINTS[info.frame];
  PaintVector(canvas, [&](cairo_t* cr) {
    BlobPath(cr, 15, 15, 10, 5, info.frame * 0.7);
    ShadedFill(cr, 15, 15, 10, paint);
    SetColour(cr, paint.mid);
    cairo_new_path(cr);
    cairo_arc(cr, 26, 25, 3, 0, 2 * PI);
    FillAndOutline(cr, OUTLINE, SHOT_OUTLINE);
    Highlight(cr, 15, 15, 10);
  });
}

// Sugar candy stars in four pastel colours, with rounded points.
constexpr Ramp CANDIES[] = {PETAL_RAMP, {WHITE, YELLOW, GOLD, GOLD_DARK}, MINT_RAMP, SKY_RAMP};

void PaintKonpeitou(const FrameInfo& info, const FrameCanvas& canvas) {
  const Ramp& candy = CANDIES[info.frame];
  PaintVector(canvas, [&](cairo_t* cr) {
    StarPath(cr, 16, 16, 13, 7.5, info.frame * 0.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, OUTLINE);
    cairo_set_line_width(cr, 3.8);
    cairo_stroke_preserve(cr);
    SetColour(cr, candy.light);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    SetRadialGradient(cr, 12, 12, 14, candy.light, candy.dark);
    cairo_fill(cr);
    Highlight(cr, 16, 16, 9);
  });
}

// ---------------------------------------------------------------------------------------------
// Shiruco's shots: a mint ball with a cream ribbon that rolls to the right across the room.

void ShirucoBall(cairo_t* cr, double c, double turn) {
  constexpr double RADIUS = 12;
  cairo_new_path(cr);
  cairo_arc(cr, c, c, RADIUS, 0, 2 * PI);
  SetRadialGradient(cr, c - 4, c - 4, RADIUS * 1.5, WHITE, LEAF);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_translate(cr, c, c);
  cairo_rotate(cr, turn);
  SetColour(cr, CREAM_LIGHT);
  cairo_rectangle(cr, -RADIUS, -2.2, 2 * RADIUS, 4.4);
  cairo_fill(cr);
  // A bow on one side only, so the turn shows from frame to frame.
  SetColour(cr, PETAL);
  HeartPath(cr, 0, -7, 6);
  FillAndOutline(cr, PETAL_DEEP, 0.8);
  cairo_restore(cr);
  SetColour(cr, OUTLINE);
  cairo_set_line_width(cr, SHOT_OUTLINE);
  cairo_arc(cr, c, c, RADIUS, 0, 2 * PI);
  cairo_stroke(cr);
  Highlight(cr, c, c, RADIUS);
}

// A puff that grows and thins as `progress` goes from 0 to 1 (gone), ringed by sparks flying
// outwards.
void Burst(cairo_t* cr, double c, double progress, Rgba puff, Rgba spark) {
  const double radius = 3 + progress * (c - 9);
  const double fade = 1 - progress * progress;
  SetRadialGradient(cr, c, c, radius, Faded(WHITE, fade), Faded(puff, fade * 0.6));
  BlobPath(cr, c, c, radius, 6, progress);
  cairo_fill(cr);
  SetColour(cr, spark, fade);
  for (int ray = 0; ray < 8; ++ray) {
    const double angle = ray * PI / 4 + progress;
    const double at = radius + 2;
    StarPath(cr, c + at * std::cos(angle), c + at * std::sin(angle), 2.6, 1.1, angle);
  }
  cairo_fill(cr);
}

constexpr int ROLL_FRAMES = 6;

// Frames 0 to 5 turn the ball a sixth of a turn each as it rolls; the rest are its pop.
void PaintShirucoBom2(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const double c = canvas.width / 2.0;
    if (info.frame < ROLL_FRAMES) {
      ShirucoBall(cr, c, info.frame * 2 * PI / ROLL_FRAMES);
    } else {
      Burst(cr, c, (info.frame - ROLL_FRAMES + 1) / 5.0, MINT, PETAL);
    }
  });
}

// The big burst of Shiruco's move, nine frames from a spark to a fading cloud.
void PaintShirucoBom(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    Burst(cr, canvas.width / 2.0, (info.frame + 1) / 10.0, LEAF_LIGHT, YELLOW);
  });
}

// ---------------------------------------------------------------------------------------------
// Crleo's last spell: five sigils around him, one per flash colour of the spell, and the small
// sparkles that rain from them.

constexpr Ramp SPELL_COLOURS[] = {
    BLUE_RAMP, {WHITE, MINT, SKY_DARK, SKY_DEEP}, LEAF_RAMP, GOLD_RAMP, RED_RAMP};
constexpr int SIGIL_FRAMES = 8;

void PaintLastTry(const FrameInfo& info, const FrameCanvas& canvas) {
  const Ramp& colour = SPELL_COLOURS[info.frame / SIGIL_FRAMES];
  const int step = info.frame % SIGIL_FRAMES;
  PaintVector(canvas, [&](cairo_t* cr) {
    const double c = canvas.width / 2.0;
    // A four-pointed star turns an eighth of its spacing each frame and breathes in and out.
    const double pulse = 0.8 + 0.2 * std::sin(2 * PI * step / SIGIL_FRAMES);
    SetRadialGradient(cr, c, c, c, Faded(colour.light, 0.9), Faded(colour.mid, 0));
    cairo_paint(cr);
    cairo_new_path(cr);
    for (int point = 0; point < 8; ++point) {
      const double radius = (point % 2 == 0 ? 7.5 : 2.6) * pulse;
      const double angle = point * PI / 4 + step * PI / 2 / SIGIL_FRAMES;
      cairo_line_to(cr, c + radius * std::cos(angle), c + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    SetColour(cr, colour.light);
    FillAndOutline(cr, colour.deep, 1);
    SetColour(cr, WHITE);
    cairo_arc(cr, c, c, 1.5, 0, 2 * PI);
    cairo_fill(cr);
  });
}

constexpr Rgba SPARKLES[] = {YELLOW, SKY_LIGHT, PETAL_LIGHT, MINT, VIOLET_LIGHT};

// Pairs of a bright and a dim twinkle, five pixels square, in five colours.
void PaintTiisaiHosi(const FrameInfo& info, const FrameCanvas& canvas) {
  const Rgba colour = SPARKLES[info.frame / 2];
  if (info.frame % 2 == 0) {
    canvas.FillRect(2, 0, 1, 5, colour);
    canvas.FillRect(0, 2, 5, 1, colour);
    canvas.FillRect(1, 1, 3, 3, Faded(colour, 0.6));
    canvas.FillRect(1, 2, 3, 1, colour);
    canvas.FillRect(2, 1, 1, 3, colour);
  } else {
    canvas.FillRect(1, 1, 1, 1, colour);
    canvas.FillRect(3, 1, 1, 1, colour);
    canvas.FillRect(1, 3, 1, 1, colour);
    canvas.FillRect(3, 3, 1, 1, colour);
  }
  canvas.FillRect(2, 2, 1, 1, WHITE);
}

// ---------------------------------------------------------------------------------------------
// Gauges: glass tubes that fill from the bottom.

struct GaugeLook {
  Rgba bottom, top;
};

void Gauge(cairo_t* cr, double width, double height, double fill, const GaugeLook& look, int ticks,
           bool full) {
  const double x = 2.5;
  const double y = 2.5;
  const double w = width - 5;
  const double h = height - 5;
  RoundedRectangle(cr, x, y, w, h, w / 2);
  SetLinearGradient(cr, x, 0, NIGHT_DARK, x + w, 0, NIGHT_DEEP);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  const double level = y + h * (1 - fill);
  if (fill > 0) {
    SetLinearGradient(cr, 0, y + h, look.bottom, 0, y, look.top);
    cairo_rectangle(cr, x, level, w, h);
    cairo_fill(cr);
    SetColour(cr, WHITE, 0.8);
    cairo_rectangle(cr, x, level, w, 1.2);
    cairo_fill(cr);
  }
  SetColour(cr, WHITE, full ? 0.7 : 0.35);
  cairo_rectangle(cr, x + 2, y, 2, h);
  cairo_fill(cr);
  SetColour(cr, WHITE, 0.45);
  for (int tick = 1; tick < ticks; ++tick) {
    const double at = y + h * tick / ticks;
    cairo_rectangle(cr, x + w - 4, at - 0.5, 4, 1);
  }
  cairo_fill(cr);
  cairo_restore(cr);
  RoundedRectangle(cr, x, y, w, h, w / 2);
  SetColour(cr, full ? GOLD_LIGHT : GOLD_DARK);
  cairo_set_line_width(cr, 2);
  cairo_stroke_preserve(cr);
  SetColour(cr, OUTLINE);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// The special moves' gauges, seven steps each: the tea move's (gold), the bubble move's (blue)
// and Shiruco's (mint). The last step of each is full and shines.
constexpr GaugeLook SPECIAL_GAUGES[] = {
    {HONEY_DARK, GOLD_LIGHT}, {BLUE_DARK, SKY}, {LEAF_DARK, MINT}};
constexpr int SPECIAL_STEPS = 7;

void PaintErizeBomPower(const FrameInfo& info, const FrameCanvas& canvas) {
  const int step = info.frame % SPECIAL_STEPS;
  PaintVector(canvas, [&](cairo_t* cr) {
    Gauge(cr, canvas.width, canvas.height, step / (SPECIAL_STEPS - 1.0),
          SPECIAL_GAUGES[info.frame / SPECIAL_STEPS], SPECIAL_STEPS - 1, step == SPECIAL_STEPS - 1);
  });
}

// Crleo's progress through his eight attacks: sixteen steps of violet, gold when complete.
constexpr int PROGRESS_STEPS = 16;

void PaintCrleoMagicPower(const FrameInfo& info, const FrameCanvas& canvas) {
  const bool full = info.frame == PROGRESS_STEPS - 1;
  PaintVector(canvas, [&](cairo_t* cr) {
    Gauge(cr, canvas.width, canvas.height, info.frame / (PROGRESS_STEPS - 1.0),
          full ? GaugeLook{VIOLET, GOLD_LIGHT} : GaugeLook{VIOLET_DEEP, VIOLET_LIGHT},
          PROGRESS_STEPS - 1, full);
  });
}

// ---------------------------------------------------------------------------------------------
// Attack 8: glowing triangles in the hall's violet and gold.

// A triangle path centred on (cx, cy), `radius` to its corners, turned by `turn`.
void TrianglePath(cairo_t* cr, double cx, double cy, double radius, double turn) {
  cairo_new_sub_path(cr);
  for (int corner = 0; corner < 3; ++corner) {
    const double angle = turn - PI / 2 + corner * 2 * PI / 3;
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

// Strokes the current path as a glowing line: wide faint passes under a bright core.
void GlowStroke(cairo_t* cr, Rgba glow, Rgba core, double width) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const double pass : {4.0, 2.2}) {
    SetColour(cr, glow, 0.22);
    cairo_set_line_width(cr, width * pass);
    cairo_stroke_preserve(cr);
  }
  SetColour(cr, core);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  SetColour(cr, WHITE, 0.8);
  cairo_set_line_width(cr, width * 0.35);
  cairo_stroke(cr);
}

constexpr int TRIANGLE_FRAMES = 200;

// One full turn and one swell in and out over the loop, with a smaller counter-turning
// triangle inside, so the five copies on screen, out of phase, never move together.
void PaintToraiAngle(const FrameInfo& info, const FrameCanvas& canvas) {
  const double phase = 2 * PI * info.frame / TRIANGLE_FRAMES;
  PaintVector(canvas, [&](cairo_t* cr) {
    const double c = canvas.width / 2.0;
    const double radius = 44 + 14 * std::sin(phase);
    TrianglePath(cr, c, c, radius, phase);
    SetRadialGradient(cr, c, c, radius, Faded(VIOLET_LIGHT, 0.45), Faded(VIOLET, 0.2));
    cairo_fill_preserve(cr);
    GlowStroke(cr, GOLD, GOLD_LIGHT, 3);
    TrianglePath(cr, c, c, radius * 0.5, PI - 2 * phase);
    SetColour(cr, PETAL_LIGHT, 0.35);
    cairo_fill_preserve(cr);
    GlowStroke(cr, PETAL, PETAL_LIGHT, 2);
  });
}

constexpr int PANEL_FRAMES = 18;
constexpr double PANEL_SIDE = 40;

// A lattice of triangles lit from the bottom up to a tide that rises with the frame: frame 0
// shows only the faint lattice and the inner edge, frame 17 lights the whole column. This is
// the left panel; its inner edge is on its right.
void PaintTraiangleHaikei(const FrameInfo& info, const FrameCanvas& canvas) {
  const double tide = canvas.height * (1 - info.frame / (PANEL_FRAMES - 1.0));
  PaintVector(canvas, [&](cairo_t* cr) {
    const double rowHeight = PANEL_SIDE * std::sqrt(3.0) / 2;
    const int rows = static_cast<int>(canvas.height / rowHeight) + 1;
    const int columns = static_cast<int>(canvas.width / (PANEL_SIDE / 2));
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const bool up = (row + column) % 2 == 0;
        const double left = column * PANEL_SIDE / 2 - PANEL_SIDE / 2;
        const double top = row * rowHeight;
        cairo_new_path(cr);
        cairo_move_to(cr, left, up ? top + rowHeight : top);
        cairo_line_to(cr, left + PANEL_SIDE / 2, up ? top : top + rowHeight);
        cairo_line_to(cr, left + PANEL_SIDE, up ? top + rowHeight : top);
        cairo_close_path(cr);
        // Nearer the inner edge the triangles shine brighter.
        const double nearEdge = (column + 1.0) / columns;
        if (top + rowHeight / 2 >= tide) {
          SetColour(cr, up ? VIOLET_LIGHT : VIOLET, 0.25 + 0.35 * nearEdge);
          cairo_fill_preserve(cr);
          SetColour(cr, GOLD_LIGHT, 0.5 + 0.4 * nearEdge);
        } else {
          SetColour(cr, VIOLET_LIGHT, 0.08 + 0.12 * nearEdge);
        }
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      }
    }
    cairo_new_path(cr);
    cairo_move_to(cr, canvas.width - 2, 0);
    cairo_line_to(cr, canvas.width - 2, canvas.height);
    GlowStroke(cr, VIOLET_LIGHT, GOLD_LIGHT, 2);
  });
}

// The right panel is the left one mirrored, so the two frame the room alike.
void PaintTraiangleHaikei2(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintTraiangleHaikei(info, canvas);
  for (int y = 0; y < canvas.height; ++y) {
    uint8_t* row = canvas.pixels + y * canvas.stride;
    for (int x = 0; x < canvas.width / 2; ++x) {
      std::swap_ranges(row + x * 4, row + x * 4 + 4, row + (canvas.width - 1 - x) * 4);
    }
  }
}

const SheetPainter PAINTERS[] = {
    {"aaabbb/kagi.png", &PaintKagi},
    {"aaabbb/kagiget.png", &PaintKagiGet},
    {"aaabbb/hartmegusuri.png", &PaintHartMegusuri},
    {"aaabbb/gethartmegusuri.png", &PaintGetHartMegusuri},
    {"aaabbb/tama.png", &PaintTama},
    {"aaabbb/tamawo.png", &PaintTamawo},
    {"aaabbb/ochacoffee.png", &PaintOchaCoffee},
    {"aaabbb/s_shabon.png", &PaintShabon},
    {"aaabbb/royalshabontea.png", &PaintRoyalShabonTea},
    {"aaabbb/enogu_dan.png", &PaintEnoguDan},
    {"aaabbb/konpeitou.png", &PaintKonpeitou},
    {"aaabbb/shirucobom.png", &PaintShirucoBom},
    {"aaabbb/shirucobom2.png", &PaintShirucoBom2},
    {"aaabbb/lasttry.png", &PaintLastTry},
    {"aaabbb/tiisaihosi.png", &PaintTiisaiHosi},
    {"aaabbb/erizebompower.png", &PaintErizeBomPower},
    {"aaabbb/crleomagicpower.png", &PaintCrleoMagicPower},
    {"aaabbb/toraiangle.png", &PaintToraiAngle},
    {"aaabbb/traianglehaikei.png", &PaintTraiangleHaikei},
    {"aaabbb/traianglehaikei2.png", &PaintTraiangleHaikei2},
};

}  // namespace

std::span<const SheetPainter> ThingPainters() { return PAINTERS; }

}  // namespace content
