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

const SheetPainter PAINTERS[] = {
    {"aaabbb/kagi.png", &PaintKagi},
    {"aaabbb/kagiget.png", &PaintKagiGet},
    {"aaabbb/hartmegusuri.png", &PaintHartMegusuri},
    {"aaabbb/gethartmegusuri.png", &PaintGetHartMegusuri},
};

}  // namespace

std::span<const SheetPainter> ThingPainters() { return PAINTERS; }

}  // namespace content
