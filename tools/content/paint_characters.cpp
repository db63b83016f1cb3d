// Erize, her outfits, Shiruco and Crleo as 32 x 32 walkers, Erize's fall, and the little marks
// shown over and beside the characters.
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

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
    "erize1",    "erize2bgdr", "erize3bgd",  "erize4bgr", "erize5bg",  "erize6bdr",
    "erize7bd",  "erize8br",   "erize9b",    "erize10gdr", "erize11gd", "erize12gr",
    "erize13g",  "erize14dr",  "erize15d",   "erize16r"};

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

Sprite WalkerPicture(const Figure& figure, const Pose& pose, const Outfit& outfit = {},
                     bool showBoots = true) {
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
  DrawSprite(canvas, outfit.boots && showBoots ? InBoots(legs) : legs, figure.legsX,
             figure.legsY - lift);
  DrawSprite(canvas, book.Get(facing), figure.bodyX, bodyY);
  if (pose.hurt) drawIfAny(facing + "_hurt", figure.bodyX, bodyY);
  for (const Worn& part : worn) {
    if (part.on) drawIfAny(std::string(part.part) + "_" + facing, figure.bodyX, bodyY);
  }
  drawIfAny(facing + "_top", figure.bodyX, bodyY);
  OutlineSilhouette(picture);
  return picture;
}

void DrawPicture(const FrameCanvas& canvas, const Sprite& picture, Facing facing) {
  DrawSprite(canvas, picture, 0, 0, facing == Facing::Left ? Mirror::Horizontal : Mirror::None);
}

// A walker sheet: a row per facing, four walk pictures per row.
void PaintWalkerFrame(const Figure& figure, const Outfit& outfit, int frame,
                      const FrameCanvas& canvas) {
  const Pose pose{static_cast<Facing>(frame / 4), frame % 4};
  DrawPicture(canvas, WalkerPicture(figure, pose, outfit), pose.facing);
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

// She spins on the spot, eyes shut, a quarter turn a picture, sinking as she goes.
void PaintReeling(int frame, const FrameCanvas& canvas) {
  const Outfit outfit = OutfitOf(OUTFIT_SHEETS[frame / 4]);
  constexpr std::array<Facing, 4> SPIN = {Facing::Down, Facing::Right, Facing::Up, Facing::Left};
  const Facing facing = SPIN[frame % 4];
  const Sprite picture = WalkerPicture(ERIZE, {facing, 0, true}, outfit);
  DrawSprite(canvas, picture, 0, frame % 2,
             facing == Facing::Left ? Mirror::Horizontal : Mirror::None);
}

// The lying poses follow the armour, gloves and cape worn: pose 0 wears none of them, pose 1 all
// three, and each later pose counts down through the mixes (armour, gloves, cape as bits).
Outfit LyingOutfit(int pose) {
  const int worn = (8 - pose) % 8;
  return {false, (worn & 2) != 0, (worn & 4) != 0, (worn & 1) != 0};
}

// Flat on the floor: her front picture turned a quarter clockwise, head to the right.
void PaintLying(int pose, const FrameCanvas& canvas) {
  const Sprite upright = WalkerPicture(ERIZE, {Facing::Down, 0, true}, LyingOutfit(pose), false);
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

const SheetPainter PAINTERS[] = {
    {"aaabbb/erize1.png", &PaintErize},      {"aaabbb/erize2bgdr.png", &PaintErize},
    {"aaabbb/erize3bgd.png", &PaintErize},   {"aaabbb/erize4bgr.png", &PaintErize},
    {"aaabbb/erize5bg.png", &PaintErize},    {"aaabbb/erize6bdr.png", &PaintErize},
    {"aaabbb/erize7bd.png", &PaintErize},    {"aaabbb/erize8br.png", &PaintErize},
    {"aaabbb/erize9b.png", &PaintErize},     {"aaabbb/erize10gdr.png", &PaintErize},
    {"aaabbb/erize11gd.png", &PaintErize},   {"aaabbb/erize12gr.png", &PaintErize},
    {"aaabbb/erize13g.png", &PaintErize},    {"aaabbb/erize14dr.png", &PaintErize},
    {"aaabbb/erize15d.png", &PaintErize},    {"aaabbb/erize16r.png", &PaintErize},
    {"aaabbb/erizedead.png", &PaintFall},    {"aaabbb/siruco.png", &PaintShiruco},
    {"aaabbb/crleo.png", &PaintCrleo},
};

}  // namespace

std::span<const SheetPainter> CharacterPainters() { return PAINTERS; }

}  // namespace content
