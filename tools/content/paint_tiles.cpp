// The tiles of the grounds, the office, the hall and the conversation room, the field's flying
// papers and its hedge creature. Tiles are pixel art drawn by code: floors and walls are
// textures that repeat every 32 pixels so neighbours meet without a seam; objects standing on
// the floor get a dark outline and leave their corners clear so the floor shows round them.
#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/content/painters.h"
#include "tools/content/palette.h"
#include "tools/content/tiles_drawing.h"

namespace content {

namespace {

using namespace palette;
using tiles::BevelBox;
using tiles::Bricks;
using tiles::Chance;
using tiles::FillEllipse;
using tiles::FloorTiles;
using tiles::Grass;
using tiles::Hash;
using tiles::LitBlob;
using tiles::Mix;
using tiles::OutlineDrawn;
using tiles::Plot;
using tiles::PlotWrapped;
using tiles::Speckle;
using tiles::Weave;

constexpr int SIZE = 32;

constexpr Ramp LEAVES{LEAF_LIGHT, LEAF, LEAF_DARK, LEAF_DEEP};
constexpr Ramp DEEP_LEAVES{LEAF, LEAF_DARK, LEAF_DEEP, OUTLINE};
constexpr Ramp WOODS{WOOD_LIGHT, WOOD, WOOD_DARK, WOOD_DEEP};
constexpr Ramp BRICKS{BRICK_LIGHT, BRICK, BRICK_DARK, WOOD_DEEP};
constexpr Ramp STONES{STONE_LIGHT, STONE, STONE_DARK, STONE_DEEP};
constexpr Ramp STEELS{STEEL_LIGHT, STEEL, STEEL_DARK, STEEL_DEEP};
constexpr Ramp VIOLETS{VIOLET_LIGHT, VIOLET, VIOLET_DARK, VIOLET_DEEP};
constexpr Ramp GOLDS{GOLD_LIGHT, GOLD, GOLD_DARK, WOOD_DEEP};
constexpr Ramp CREAMS{CREAM_LIGHT, CREAM, CREAM_DARK, CREAM_DEEP};
constexpr Ramp SKIES{SKY_LIGHT, SKY, SKY_DARK, SKY_DEEP};

// ---------------------------------------------------------------------------------------------
// Small shared pieces.

void FillCell(const FrameCanvas& canvas, Rgba colour) { canvas.FillRect(0, 0, SIZE, SIZE, colour); }

// A pixel-thin straight line (Bresenham), clipped to the cell.
void Line(const FrameCanvas& canvas, int x0, int y0, int x1, int y1, Rgba colour) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    Plot(canvas, x0, y0, colour);
    if (x0 == x1 && y0 == y1) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

// A five-petal flower of three pixels across, its centre at (x, y).
void Flower(const FrameCanvas& canvas, int x, int y, Rgba petal, Rgba heart) {
  PlotWrapped(canvas, x - 1, y, petal);
  PlotWrapped(canvas, x + 1, y, petal);
  PlotWrapped(canvas, x, y - 1, petal);
  PlotWrapped(canvas, x, y + 1, petal);
  PlotWrapped(canvas, x, y, heart);
}

// Flowers strewn at hashed places; they wrap, so a field of them has no seam.
void StrewFlowers(const FrameCanvas& canvas, Rgba first, Rgba second, int perMille, int seed) {
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      if (!Chance(x, y, seed, perMille)) continue;
      Flower(canvas, x, y, Hash(x, y, seed + 1) % 2 ? first : second, YELLOW);
    }
  }
}

// A keyhole plate: every closed door needs its key, and shows it.
void Lock(const FrameCanvas& canvas, int x, int y) {
  BevelBox(canvas, x, y, 5, 7, GOLDS);
  Plot(canvas, x + 2, y + 2, OUTLINE);
  canvas.FillRect(x + 2, y + 3, 1, 2, OUTLINE);
}

// A soft disc of light round what is drawn, its alpha falling from `alpha` at the centre to
// nothing at `radius`; it lights only the clear pixels, so draw the lamp first.
void Glow(const FrameCanvas& canvas, double cx, double cy, double radius, Rgba colour,
          double alpha) {
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      if (distance < 1.0 && tiles::PixelAt(canvas, x, y).a == 0) {
        Plot(canvas, x, y, Faded(colour, alpha * (1.0 - distance)));
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Ground outdoors. Every frame covers the whole cell: most are laid as opaque background fills.

// Paving stones in three courses; each course's joints sit elsewhere so no joint runs on.
void Paving(const FrameCanvas& canvas, const Ramp& ramp, Rgba joint) {
  struct Course {
    int top, height;
    int cuts[3];
  };
  constexpr Course COURSES[] = {{0, 10, {0, 12, 22}}, {10, 11, {5, 17, 27}}, {21, 11, {9, 20, 30}}};
  FillCell(canvas, joint);
  for (const Course& course : COURSES) {
    for (int stone = 0; stone < 3; ++stone) {
      const int left = course.cuts[stone];
      const int right = stone < 2 ? course.cuts[stone + 1] : course.cuts[0] + SIZE;
      const Rgba face =
          Hash(stone, course.top, 5) % 3 == 0 ? Mix(ramp.mid, ramp.dark, 0.3) : ramp.mid;
      for (int y = course.top; y < course.top + course.height - 1; ++y) {
        for (int x = left; x < right - 1; ++x) {
          Rgba colour = face;
          if (y == course.top || x == left) colour = ramp.light;
          if (y == course.top + course.height - 2 || x == right - 2) colour = ramp.dark;
          PlotWrapped(canvas, x, y, colour);
        }
      }
    }
  }
  Speckle(canvas, 0, 0, SIZE, SIZE, ramp.dark, 20, 6);
}

// Mown lawn: broad stripes of two greens, sixteen pixels each, so the lawn repeats every tile.
void Lawn(const FrameCanvas& canvas) {
  Grass(canvas, LEAVES, 11);
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 16; x < SIZE; ++x) {
      Plot(canvas, x, y, Mix(tiles::PixelAt(canvas, x, y), LEAF_LIGHT, 0.22));
    }
  }
}

void PaintSoto(const FrameInfo& info, const FrameCanvas& canvas) {
  switch (info.frame) {
    case 0:  // the meadow along the north edge
      Grass(canvas, LEAVES, 1);
      StrewFlowers(canvas, PETAL_LIGHT, CREAM_LIGHT, 9, 2);
      return;
    case 1:  // the east lawn
      Lawn(canvas);
      return;
    case 2:  // the shady maze of trees in the north west
      Grass(canvas, {LEAF, Mix(LEAF, LEAF_DARK, 0.45), LEAF_DARK, LEAF_DEEP}, 3);
      StrewFlowers(canvas, YELLOW, WHITE, 2, 4);
      return;
    case 3:  // sand
      FillCell(canvas, CREAM);
      Speckle(canvas, 0, 0, SIZE, SIZE, CREAM_DARK, 160, 7);
      Speckle(canvas, 0, 0, SIZE, SIZE, CREAM_LIGHT, 80, 8);
      return;
    case 4:  // gravel
      FillCell(canvas, STONE);
      Speckle(canvas, 0, 0, SIZE, SIZE, STONE_LIGHT, 200, 9);
      Speckle(canvas, 0, 0, SIZE, SIZE, STONE_DARK, 200, 10);
      return;
    case 5:  // the forest floor of the prologue: moss and fallen leaves
      Grass(canvas, DEEP_LEAVES, 12);
      StrewFlowers(canvas, HONEY_DARK, WOOD_LIGHT, 6, 13);
      return;
    case 6:  // the south-west garden, petals blown over the grass
      Grass(canvas, LEAVES, 14);
      Speckle(canvas, 0, 0, SIZE, SIZE, PETAL, 8, 15);
      Speckle(canvas, 0, 0, SIZE, SIZE, PETAL_LIGHT, 8, 16);
      return;
    case 7:  // paving: the plaza and the paths
      Paving(canvas, CREAMS, CREAM_DEEP);
      return;
    default:  // dug soil
      FillCell(canvas, WOOD_DARK);
      for (int y = 0; y < SIZE; y += 8)
        canvas.FillRect(0, y + 5, SIZE, 2, WOOD_DEEP);
      Speckle(canvas, 0, 0, SIZE, SIZE, WOOD, 90, 17);
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// Walls: bricks and blocks in the colours of each area, darker than any floor.

void PaintRenga(const FrameInfo& info, const FrameCanvas& canvas) {
  switch (info.frame) {
    case 1:  // the south-east office room: steel panels
      Bricks(canvas, STEELS, STEEL_DEEP, 16, 16, 21);
      return;
    case 2:  // the garden wall, with moss in the joints
      Bricks(canvas, BRICKS, CREAM_DEEP, 16, 8, 22);
      Speckle(canvas, 0, 0, SIZE, SIZE, LEAF_DARK, 30, 23);
      return;
    case 3:  // the middle office room: concrete blocks
      Bricks(canvas, STONES, STONE_DEEP, 16, 8, 24);
      return;
    case 4:  // the office maze: cool grey brick
      Bricks(canvas, {STEEL_LIGHT, Mix(STEEL, STONE, 0.5), STEEL_DARK, STEEL_DEEP}, STEEL_DEEP, 8,
             8, 25);
      return;
    case 5:  // the south-west office room: big grey stones
      Bricks(canvas, {STONE_LIGHT, Mix(STONE, STEEL, 0.5), STONE_DARK, STEEL_DEEP}, STEEL_DEEP, 32,
             16, 26);
      return;
    case 6:
      Bricks(canvas, CREAMS, STONE_DARK, 16, 8, 27);
      return;
    case 7:  // the hall: violet stone with a glint of gold
      Bricks(canvas, VIOLETS, OUTLINE, 16, 8, 28);
      Speckle(canvas, 0, 0, SIZE, SIZE, GOLD, 6, 29);
      return;
    case 8:
      Bricks(canvas, {NIGHT_LIGHT, NIGHT, NIGHT_DARK, NIGHT_DEEP}, NIGHT_DEEP, 16, 16, 30);
      return;
    default:
      Bricks(canvas, BRICKS, STONE_DARK, 16, 8, 31);
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// Office and hall floors.

// A carpet runner along y (or along x when `across`), gold-edged, with a fringe at its end.
void Runner(const FrameCanvas& canvas, bool across, bool fringe) {
  for (int a = 0; a < SIZE; ++a) {
    for (int b = 4; b < 28; ++b) {
      Rgba colour = (a / 2 + b / 2) % 2 ? BLUE_DARK : BLUE;
      if (b == 5 || b == 26) colour = HONEY;
      if (b == 4 || b == 27) colour = BLUE_DEEP;
      if (across)
        Plot(canvas, a, b, colour);
      else
        Plot(canvas, b, a, colour);
    }
  }
  if (!fringe) return;
  for (int b = 4; b < 28; b += 2)
    canvas.FillRect(28, b, 3, 1, CREAM);
}

void PaintYuka2(const FrameInfo& info, const FrameCanvas& canvas) {
  switch (info.frame) {
    case 1:  // the south-east room: carpet squares
      FloorTiles(canvas, STEEL, Mix(STEEL, SKY_DARK, 0.3), STEEL_DARK, 16, 41);
      return;
    case 2:  // the middle room: pale vinyl
      FloorTiles(canvas, STEEL_LIGHT, Mix(STEEL_LIGHT, STONE_LIGHT, 0.6), STEEL, 16, 42);
      return;
    case 3:  // the south-west room: a small checker of linoleum
      FloorTiles(canvas, STONE_LIGHT, Mix(STONE_LIGHT, CREAM_DARK, 0.5), STONE, 16, 43);
      return;
    case 4:
      FillCell(canvas, STONE);
      Speckle(canvas, 0, 0, SIZE, SIZE, STONE_DARK, 120, 44);
      return;
    case 5:  // the hall's marble, seen from the office
      FloorTiles(canvas, VIOLET_DARK, VIOLET_DEEP, OUTLINE, 16, 45);
      return;
    case 6:  // a rubber mat along the wall
      Runner(canvas, false, false);
      return;
    case 7:  // a drain grate
      FloorTiles(canvas, STEEL_LIGHT, STEEL_LIGHT, STEEL, 32, 46);
      for (int y = 8; y < 24; y += 3)
        canvas.FillRect(8, y, 16, 1, STEEL_DEEP);
      return;
    case 8:  // the office maze: big polished tiles under the strip lights
      FloorTiles(canvas, Mix(STEEL_LIGHT, FLUORESCENT, 0.45), STEEL_LIGHT, STEEL, 32, 47);
      Line(canvas, 4, 14, 14, 4, FLUORESCENT);
      Line(canvas, 5, 18, 18, 5, FLUORESCENT);
      return;
    default:
      FloorTiles(canvas, STONE_LIGHT, STONE, STONE_DARK, 16, 48);
      return;
  }
}

// A diamond of radius `r` centred on (cx, cy), wrapping round the cell.
void Diamond(const FrameCanvas& canvas, int cx, int cy, int r, Rgba rim, Rgba inside) {
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      const int reach = std::abs(dx) + std::abs(dy);
      if (reach <= r) PlotWrapped(canvas, cx + dx, cy + dy, reach == r ? rim : inside);
    }
  }
}

// Hazard carpet: live wires zigzag through the pile and spit sparks.
void ShockCarpet(const FrameCanvas& canvas) {
  Weave(canvas, RED_DARK, OUTLINE);
  for (int lane : {7, 23}) {
    for (int x = 0; x < SIZE; ++x) {
      const int y = lane + std::abs(x % 8 - 4) - 2;
      PlotWrapped(canvas, x, y - 1, ORANGE);
      PlotWrapped(canvas, x, y, YELLOW);
      PlotWrapped(canvas, x, y + 1, ORANGE);
    }
  }
  for (int i = 0; i < 5; ++i) {
    const int x = Hash(i, 0, 51) % SIZE;
    const int y = Hash(i, 1, 51) % SIZE;
    PlotWrapped(canvas, x, y, WHITE);
    PlotWrapped(canvas, x + 1, y + 1, YELLOW);
    PlotWrapped(canvas, x - 1, y + 1, YELLOW);
  }
}

// Hazard carpet: a steel plate of spikes on red.
void SpikeMat(const FrameCanvas& canvas) {
  Weave(canvas, RED_DARK, OUTLINE);
  for (int cy = 4; cy < SIZE; cy += 8) {
    for (int cx = 4; cx < SIZE; cx += 8) {
      Plot(canvas, cx, cy - 2, WHITE);
      canvas.FillRect(cx - 1, cy - 1, 2, 2, STEEL_LIGHT);
      canvas.FillRect(cx + 1, cy - 1, 1, 3, STEEL_DARK);
      canvas.FillRect(cx - 2, cy + 1, 4, 1, STEEL_DEEP);
      Plot(canvas, cx - 2, cy, STEEL);
    }
  }
}

// A round pad on the floor: a rim, a face and an emblem drawn by `emblem`.
template <typename Emblem>
void Pad(const FrameCanvas& canvas, Rgba rim, Rgba face, Emblem emblem) {
  FillEllipse(canvas, 16, 16, 14, 12, rim);
  FillEllipse(canvas, 16, 15.5, 12, 10, face);
  emblem();
  OutlineDrawn(canvas, OUTLINE);
}

void FivePointStar(const FrameCanvas& canvas, int cx, int cy, Rgba colour, Rgba heart) {
  canvas.FillRect(cx - 1, cy - 5, 3, 4, colour);
  canvas.FillRect(cx - 5, cy - 1, 11, 2, colour);
  canvas.FillRect(cx - 3, cy + 1, 7, 2, colour);
  canvas.FillRect(cx - 4, cy + 3, 3, 2, colour);
  canvas.FillRect(cx + 2, cy + 3, 3, 2, colour);
  Plot(canvas, cx, cy, heart);
}

// The mark that pops up over a character who has just noticed something.
void NoticeMark(const FrameCanvas& canvas) {
  FillEllipse(canvas, 16, 14, 11, 12, WHITE);
  canvas.FillRect(6, 24, 5, 5, WHITE);
  canvas.FillRect(4, 28, 3, 2, WHITE);
  OutlineDrawn(canvas, OUTLINE);
  canvas.FillRect(14, 5, 4, 12, RED);
  canvas.FillRect(14, 5, 1, 12, RED_LIGHT);
  canvas.FillRect(14, 19, 4, 4, RED);
}

void PaintJuutan(const FrameInfo& info, const FrameCanvas& canvas) {
  switch (info.frame) {
    case 0:  // the hall's side room: violet with gold diamonds
      Weave(canvas, VIOLET, VIOLET_DARK);
      Diamond(canvas, 16, 16, 4, GOLD, VIOLET_LIGHT);
      Diamond(canvas, 0, 0, 2, GOLD_DARK, GOLD);
      return;
    case 1:  // the hall's floor
      Weave(canvas, VIOLET_DARK, VIOLET_DEEP);
      Diamond(canvas, 8, 8, 2, VIOLET, GOLD_DARK);
      Diamond(canvas, 24, 24, 2, VIOLET, GOLD_DARK);
      return;
    case 2:  // the hall's great carpet, red under a gold lattice
      Weave(canvas, RED_DARK, PETAL_DEEP);
      for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
          if ((x + y) % 16 == 0 || (x - y + SIZE) % 16 == 0) Plot(canvas, x, y, GOLD_DARK);
        }
      }
      Diamond(canvas, 8, 0, 1, GOLD, GOLD_LIGHT);
      Diamond(canvas, 24, 16, 1, GOLD, GOLD_LIGHT);
      return;
    case 3:
      Weave(canvas, BLUE_DARK, BLUE_DEEP);
      Diamond(canvas, 16, 16, 3, GOLD, BLUE_LIGHT);
      return;
    case 4:
      Weave(canvas, LEAF_DARK, LEAF_DEEP);
      Diamond(canvas, 16, 16, 3, CREAM, LEAF_LIGHT);
      return;
    case 5:
      Weave(canvas, HONEY_DARK, WOOD_DARK);
      Diamond(canvas, 16, 16, 3, CREAM, HONEY_LIGHT);
      return;
    case 6:  // hazard: the live-wire carpet
      ShockCarpet(canvas);
      return;
    case 7:  // hazard: the spike mat
      SpikeMat(canvas);
      return;
    case 8:  // a runner going down
      Runner(canvas, false, false);
      return;
    case 9:  // the runner turning off to the right and ending in a fringe
      Runner(canvas, true, true);
      return;
    case 10:  // a round rug
      Pad(canvas, PETAL_DARK, PETAL, [&] { Diamond(canvas, 16, 15, 5, PETAL_DEEP, PETAL_LIGHT); });
      return;
    case 11:  // a clear chair mat, scuffed by wheels
      canvas.FillRect(4, 5, 24, 22, Faded(FLUORESCENT, 0.55));
      canvas.FillRect(4, 5, 24, 1, Faded(WHITE, 0.9));
      canvas.FillRect(4, 26, 24, 1, Faded(STEEL_DARK, 0.8));
      canvas.FillRect(27, 5, 1, 22, Faded(STEEL_DARK, 0.8));
      canvas.FillRect(4, 5, 1, 22, Faded(WHITE, 0.9));
      Line(canvas, 10, 12, 20, 18, Faded(STEEL, 0.6));
      Line(canvas, 9, 19, 22, 11, Faded(STEEL, 0.6));
      return;
    case 12:
      NoticeMark(canvas);
      return;
    case 13:  // a save point: a gold ring round a blue star
      Pad(canvas, GOLD, CREAM_LIGHT, [&] {
        FillEllipse(canvas, 16, 15.5, 10, 8, SKY_LIGHT);
        FivePointStar(canvas, 16, 15, BLUE, WHITE);
      });
      return;
    case 14:  // the warp: a swirl that pulls the eye to its centre
      Pad(canvas, VIOLET_DARK, VIOLET, [&] {
        for (double t = 0; t < 14; t += 0.05) {
          const double r = t * 0.75;
          Plot(canvas, static_cast<int>(16 + r * std::cos(t) * 1.15),
               static_cast<int>(15.5 + r * std::sin(t)), t < 7 ? SKY_LIGHT : BLUE_LIGHT);
        }
        Plot(canvas, 16, 15, WHITE);
      });
      return;
    default:
      Pad(canvas, GOLD_DARK, HONEY_LIGHT, [&] { FivePointStar(canvas, 16, 15, GOLD, WHITE); });
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// Map chips: the darkness, the battle room's edges, small things on the floor, and the
// pictures that hang over the heroine.

// Violet panels with gold trim: the battle room's back wall and its front step.
void BattleEdge(const FrameCanvas& canvas, bool backWall) {
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      Rgba colour = x % 16 == 0 ? VIOLET_LIGHT : x % 16 == 15 ? VIOLET_DEEP : VIOLET_DARK;
      Plot(canvas, x, y, colour);
    }
  }
  const int trim = backWall ? 24 : 0;
  canvas.FillRect(0, trim, SIZE, 1, GOLD_LIGHT);
  canvas.FillRect(0, trim + 1, SIZE, 2, GOLD);
  canvas.FillRect(0, trim + 3, SIZE, 1, GOLD_DARK);
  if (backWall) {
    canvas.FillRect(0, 28, SIZE, 4, VIOLET_DEEP);
    canvas.FillRect(0, 31, SIZE, 1, OUTLINE);
    for (int x = 4; x < SIZE; x += 16)
      Diamond(canvas, x + 4, 11, 3, GOLD, VIOLET);
  } else {
    for (int y = 4; y < SIZE; ++y) {
      canvas.FillRect(0, y, SIZE, 1, Mix(VIOLET_DARK, OUTLINE, (y - 4) / 28.0));
    }
    for (int x = 0; x < SIZE; x += 8)
      Plot(canvas, x + 3, 1, WHITE);
  }
}

void Pebbles(const FrameCanvas& canvas, int seed) {
  for (int i = 0; i < 6; ++i) {
    const int x = 6 + Hash(i, 0, seed) % 20;
    const int y = 6 + Hash(i, 1, seed) % 20;
    canvas.FillRect(x, y, 3, 2, STONE);
    Plot(canvas, x, y, STONE_LIGHT);
    canvas.FillRect(x, y + 2, 3, 1, STONE_DEEP);
  }
}

void SteppingStones(const FrameCanvas& canvas) {
  for (auto [x, y] : {std::pair{10, 8}, {22, 15}, {11, 24}}) {
    LitBlob(canvas, x, y, 6, 4.5, STONES, 61);
  }
  OutlineDrawn(canvas, STONE_DEEP);
}

// A worn stone threshold, laid where a path passes a wall or a door.
void Threshold(const FrameCanvas& canvas) {
  BevelBox(canvas, 1, 0, 30, SIZE, STONES);
  canvas.FillRect(1, 15, 30, 1, STONE_DARK);
  canvas.FillRect(1, 16, 30, 1, STONE_LIGHT);
  Speckle(canvas, 2, 1, 28, 30, STONE_DARK, 40, 62);
}

void Puddle(const FrameCanvas& canvas) {
  FillEllipse(canvas, 16, 17, 11, 6, SKY_DARK);
  FillEllipse(canvas, 15, 16, 9, 4.5, SKY);
  canvas.FillRect(10, 15, 4, 1, SKY_LIGHT);
  canvas.FillRect(18, 18, 3, 1, SKY_LIGHT);
}

void Mushrooms(const FrameCanvas& canvas) {
  for (auto [x, y] : {std::pair{11, 14}, {20, 19}}) {
    canvas.FillRect(x - 1, y, 3, 5, CREAM);
    FillEllipse(canvas, x + 0.5, y, 5, 3.5, RED);
    Plot(canvas, x - 2, y - 1, WHITE);
    Plot(canvas, x + 2, y, WHITE);
  }
  OutlineDrawn(canvas, OUTLINE);
}

void Leaves(const FrameCanvas& canvas) {
  for (int i = 0; i < 7; ++i) {
    const int x = 5 + Hash(i, 0, 63) % 22;
    const int y = 5 + Hash(i, 1, 63) % 22;
    const Rgba colour = i % 3 == 0 ? HONEY : i % 3 == 1 ? ORANGE : HONEY_DARK;
    canvas.FillRect(x, y, 3, 2, colour);
    Plot(canvas, x + 1, y + 2, WOOD_DARK);
  }
}

void Clover(const FrameCanvas& canvas) {
  for (auto [x, y] : {std::pair{10, 12}, {20, 10}, {15, 21}}) {
    FillEllipse(canvas, x - 2, y, 2, 2, LEAF);
    FillEllipse(canvas, x + 2, y, 2, 2, LEAF);
    FillEllipse(canvas, x, y - 2, 2, 2, LEAF_LIGHT);
    Plot(canvas, x, y + 2, LEAF_DARK);
  }
}

void Butterfly(const FrameCanvas& canvas) {
  FillEllipse(canvas, 12, 13, 4, 4, PETAL);
  FillEllipse(canvas, 20, 13, 4, 4, PETAL);
  FillEllipse(canvas, 13, 19, 3, 3, PETAL_LIGHT);
  FillEllipse(canvas, 19, 19, 3, 3, PETAL_LIGHT);
  canvas.FillRect(16, 11, 1, 11, OUTLINE);
  OutlineDrawn(canvas, PETAL_DEEP);
}

// Blossoming twigs that hang down over the path from a tree above.
void OverhangingBranch(const FrameCanvas& canvas) {
  LitBlob(canvas, 10, 2, 14, 9, LEAVES, 64);
  LitBlob(canvas, 26, 0, 8, 6, LEAVES, 65);
  for (auto [x, y] : {std::pair{6, 4}, {14, 7}, {21, 3}, {27, 5}, {10, 9}}) {
    Flower(canvas, x, y, PETAL_LIGHT, PETAL_DARK);
  }
  OutlineDrawn(canvas, LEAF_DEEP);
}

// A round pendant lamp: the shade, and the pool of light it throws.
void PendantLamp(const FrameCanvas& canvas) {
  canvas.FillRect(15, 0, 2, 6, STEEL_DEEP);
  FillEllipse(canvas, 16, 11, 8, 6, STEEL_DARK);
  FillEllipse(canvas, 16, 10, 6, 4, STEEL);
  canvas.FillRect(11, 14, 10, 3, HONEY_LIGHT);
  canvas.FillRect(13, 16, 6, 2, WHITE);
  Glow(canvas, 16, 15, 16, YELLOW, 0.55);
}

// A strip light in the ceiling, glowing cold white.
void StripLight(const FrameCanvas& canvas) {
  BevelBox(canvas, 3, 11, 26, 10, STEELS);
  canvas.FillRect(5, 13, 22, 6, FLUORESCENT);
  canvas.FillRect(5, 15, 22, 1, WHITE);
  OutlineDrawn(canvas, STEEL_DEEP);
  Glow(canvas, 16, 16, 17, FLUORESCENT, 0.5);
}

void Sparkle(const FrameCanvas& canvas) {
  canvas.FillRect(15, 8, 2, 16, Faded(WHITE, 0.9));
  canvas.FillRect(8, 15, 16, 2, Faded(WHITE, 0.9));
  canvas.FillRect(14, 14, 4, 4, YELLOW);
}

void PaintMapchip(const FrameInfo& info, const FrameCanvas& canvas) {
  switch (info.frame) {
    case 0:  // the darkness of unlit rooms: laid opaque and edge to edge
      FillCell(canvas, NIGHT_DEEP);
      return;
    case 1:
      Leaves(canvas);
      return;
    case 2:
      BattleEdge(canvas, false);
      return;
    case 3:
      BattleEdge(canvas, true);
      return;
    case 4:
      Pebbles(canvas, 66);
      return;
    case 5:
      for (auto [x, y] : {std::pair{9, 10}, {20, 8}, {14, 19}, {24, 22}}) {
        Flower(canvas, x, y, PETAL, YELLOW);
      }
      return;
    case 6:
      SteppingStones(canvas);
      return;
    case 7:
      Threshold(canvas);
      return;
    case 8:
      Puddle(canvas);
      return;
    case 9:
      Mushrooms(canvas);
      return;
    case 10:
      Clover(canvas);
      return;
    case 11:
      Butterfly(canvas);
      return;
    case 12:
      OverhangingBranch(canvas);
      return;
    case 13:
      PendantLamp(canvas);
      return;
    case 14:
      StripLight(canvas);
      return;
    default:
      Sparkle(canvas);
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// Plants of the grounds. All of them block the way.

// Foliage over the whole cell, so that a row of it reads as one hedge.
void HedgeBlock(const FrameCanvas& canvas, const Ramp& ramp, int seed) {
  FillCell(canvas, ramp.dark);
  // Clumps that cross an edge are drawn again one cell over, so they wrap round to the other
  // side and the hedge runs on into its neighbours.
  constexpr std::pair<int, int> CLUMPS[] = {{0, 0},  {16, 0},  {8, 8},  {24, 8},
                                            {0, 16}, {16, 16}, {8, 24}, {24, 24}};
  for (auto [x, y] : CLUMPS) {
    for (int dx : {-SIZE, 0, SIZE}) {
      for (int dy : {-SIZE, 0, SIZE})
        LitBlob(canvas, x + dx, y + dy, 9, 7.5, ramp, seed);
    }
  }
  Speckle(canvas, 0, 0, SIZE, SIZE, ramp.deep, 40, seed + 1);
}

// A raised wooden planter full of soil, with `plant` drawn in it.
template <typename Plant>
void Planter(const FrameCanvas& canvas, Plant plant) {
  BevelBox(canvas, 0, 2, SIZE, 29, WOODS);
  canvas.FillRect(2, 4, 28, 22, WOOD_DEEP);
  Speckle(canvas, 2, 4, 28, 22, WOOD_DARK, 200, 71);
  canvas.FillRect(0, 26, SIZE, 5, WOOD);
  canvas.FillRect(0, 26, SIZE, 1, WOOD_LIGHT);
  canvas.FillRect(0, 30, SIZE, 1, WOOD_DARK);
  plant();
  canvas.FillRect(0, 31, SIZE, 1, OUTLINE);
  canvas.FillRect(0, 1, SIZE, 1, OUTLINE);
}

// Treetops seen from above: crowns of several sizes and shades over deep shade, each ringed
// in a darker green where it lies over another. A crown crossing an edge comes in again on the
// other side, so trees side by side grow into one canopy, and a wood of them shows no grid.
void Tree(const FrameCanvas& canvas) {
  constexpr Ramp SUNLIT{LEAF_LIGHT, LEAF_LIGHT, LEAF, LEAF_DARK};
  struct Crown {
    double x, y, rx, ry;
    Ramp ramp;
    int seed;
  };
  constexpr Crown CROWNS[] = {
      {5, 3, 8, 7, DEEP_LEAVES, 81}, {21, 7, 10, 8.5, LEAVES, 82},
      {12, 17, 8, 7, SUNLIT, 83},    {29, 21, 8.5, 7.5, LEAVES, 84},
      {4, 27, 7, 6.5, LEAVES, 85},   {18, 28, 7.5, 6, DEEP_LEAVES, 86},
  };
  // Every crown and its copies one cell over, drawn from the top down: lower crowns are nearer.
  std::vector<Crown> copies;
  for (const Crown& crown : CROWNS) {
    for (int dx : {-SIZE, 0, SIZE}) {
      for (int dy : {-SIZE, 0, SIZE}) {
        Crown copy = crown;
        copy.x += dx;
        copy.y += dy;
        copies.push_back(copy);
      }
    }
  }
  std::stable_sort(copies.begin(), copies.end(),
                   [](const Crown& a, const Crown& b) { return a.y < b.y; });
  FillCell(canvas, LEAF_DEEP);
  Speckle(canvas, 0, 0, SIZE, SIZE, OUTLINE, 150, 80);
  for (const Crown& crown : copies) {
    FillEllipse(canvas, crown.x, crown.y + 1, crown.rx + 1, crown.ry + 1, LEAF_DEEP);
    LitBlob(canvas, crown.x, crown.y, crown.rx, crown.ry, crown.ramp, crown.seed);
  }
}

void Pine(const FrameCanvas& canvas) {
  canvas.FillRect(14, 25, 4, 6, WOOD_DARK);
  for (int tier = 0; tier < 3; ++tier) {
    const int top = 1 + tier * 7;
    for (int y = 0; y < 10; ++y) {
      const int half = 3 + y + tier;
      for (int x = 16 - half; x < 16 + half; ++x) {
        const Rgba colour = x < 16 - half / 2 ? LEAF : x < 16 + half / 3 ? LEAF_DARK : LEAF_DEEP;
        Plot(canvas, x, top + y, colour);
      }
    }
  }
  OutlineDrawn(canvas, OUTLINE);
}

void RoseBush(const FrameCanvas& canvas) {
  LitBlob(canvas, 16, 16, 14.5, 13.5, DEEP_LEAVES, 82);
  for (auto [x, y] : {std::pair{9, 9}, {19, 7}, {24, 16}, {12, 19}, {20, 24}, {7, 17}}) {
    FillEllipse(canvas, x + 0.5, y + 0.5, 2, 2, RED);
    Plot(canvas, x - 1, y - 1, RED_LIGHT);
  }
  OutlineDrawn(canvas, OUTLINE);
}

void TopiaryCube(const FrameCanvas& canvas) {
  for (int y = 1; y < 31; ++y) {
    for (int x = 1; x < 31; ++x) {
      Rgba colour = LEAF;
      if (y < 4 || x < 3) colour = LEAF_LIGHT;
      if (y > 26 || x > 28) colour = LEAF_DARK;
      if (Chance(x, y, 83, 120)) colour = Mix(colour, LEAF_DEEP, 0.5);
      Plot(canvas, x, y, colour);
    }
  }
  canvas.FillRect(1, 30, 30, 1, LEAF_DEEP);
  OutlineDrawn(canvas, OUTLINE);
}

void Bamboo(const FrameCanvas& canvas) {
  canvas.FillRect(0, 0, SIZE, SIZE, LEAF_DEEP);
  for (int stalk : {2, 10, 18, 26}) {
    canvas.FillRect(stalk, 0, 5, SIZE, LEAF);
    canvas.FillRect(stalk, 0, 1, SIZE, LEAF_LIGHT);
    canvas.FillRect(stalk + 4, 0, 1, SIZE, LEAF_DARK);
    const int joint = (stalk * 3) % 16;
    canvas.FillRect(stalk, joint, 5, 1, LEAF_DARK);
    canvas.FillRect(stalk, joint + 16, 5, 1, LEAF_DARK);
    Line(canvas, stalk + 5, joint + 2, stalk + 8, joint - 1, LEAF_LIGHT);
  }
}

void Shrub(const FrameCanvas& canvas) {
  FillEllipse(canvas, 17, 27, 11, 3.5, Faded(LEAF_DEEP, 0.6));
  LitBlob(canvas, 16, 16, 13, 12, LEAVES, 84);
  for (auto [x, y] : {std::pair{11, 12}, {20, 15}, {14, 21}, {22, 22}}) {
    canvas.FillRect(x, y, 2, 2, RED);
    Plot(canvas, x, y, RED_LIGHT);
  }
  OutlineDrawn(canvas, OUTLINE);
}

void StoneWall(const FrameCanvas& canvas) {
  FillCell(canvas, STONE_DEEP);
  struct Stone {
    int x, y, w, h;
  };
  constexpr Stone STONE_LAYOUT[] = {{0, 0, 11, 9},   {11, 0, 12, 8},   {23, 0, 9, 10},
                                    {0, 9, 7, 12},   {7, 8, 13, 12},   {20, 10, 12, 10},
                                    {0, 21, 14, 11}, {14, 20, 10, 12}, {24, 20, 8, 12}};
  for (const Stone& stone : STONE_LAYOUT) {
    BevelBox(canvas, stone.x, stone.y, stone.w - 1, stone.h - 1, STONES);
  }
  Speckle(canvas, 0, 0, SIZE, SIZE, LEAF_DARK, 15, 85);
}

void Sunflowers(const FrameCanvas& canvas) {
  for (auto [x, y] : {std::pair{9, 8}, {22, 11}, {14, 19}}) {
    canvas.FillRect(x, y, 2, SIZE - y - 1, LEAF_DARK);
    FillEllipse(canvas, x + 1, y + 1, 5, 5, YELLOW);
    FillEllipse(canvas, x + 1, y + 1, 2.2, 2.2, WOOD_DARK);
    canvas.FillRect(x + 2, y + 8, 4, 2, LEAF);
  }
  OutlineDrawn(canvas, OUTLINE);
}

void Stump(const FrameCanvas& canvas) {
  FillEllipse(canvas, 16, 20, 12, 9, WOOD_DARK);
  FillEllipse(canvas, 16, 15, 12, 8, WOOD_LIGHT);
  FillEllipse(canvas, 16, 15, 8, 5, WOOD);
  FillEllipse(canvas, 16, 15, 3, 2, WOOD_LIGHT);
  OutlineDrawn(canvas, OUTLINE);
}

void PaintSizen(const FrameInfo& info, const FrameCanvas& canvas) {
  switch (info.frame) {
    case 0:  // a round-topped tree
      Tree(canvas);
      return;
    case 1:
      Pine(canvas);
      return;
    case 2:  // the tall dark hedge round the grounds
      HedgeBlock(canvas, DEEP_LEAVES, 86);
      return;
    case 3:  // tulips
      Planter(canvas, [&] {
        for (int x = 4; x < SIZE; x += 6) {
          canvas.FillRect(x + 1, 12, 1, 10, LEAF_DARK);
          canvas.FillRect(x, 8, 3, 5, x % 12 == 4 ? RED : PETAL);
          Plot(canvas, x + 1, 7, x % 12 == 4 ? RED : PETAL);
        }
      });
      return;
    case 4:
      RoseBush(canvas);
      return;
    case 5:
      TopiaryCube(canvas);
      return;
    case 6:
      Bamboo(canvas);
      return;
    case 7:  // lavender
      Planter(canvas, [&] {
        for (int x = 3; x < SIZE; x += 4) {
          canvas.FillRect(x, 10, 1, 14, LEAF_DARK);
          canvas.FillRect(x - 1, 6 + x % 3, 3, 8, VIOLET_LIGHT);
          Plot(canvas, x, 5 + x % 3, VIOLET);
        }
      });
      return;
    case 8:
      Stump(canvas);
      return;
    case 9:  // the clipped hedge the garden gates stand in
      HedgeBlock(canvas, LEAVES, 87);
      return;
    case 10:  // the flowering hedge
      HedgeBlock(canvas, LEAVES, 88);
      StrewFlowers(canvas, PETAL_LIGHT, PETAL, 14, 89);
      return;
    case 11:  // cabbages
      Planter(canvas, [&] {
        for (auto [x, y] : {std::pair{8, 11}, {24, 11}, {16, 20}}) {
          LitBlob(canvas, x, y, 6, 5, {LEAF_LIGHT, LEAF_LIGHT, LEAF, LEAF_DARK}, 90);
        }
      });
      return;
    case 12:
      Shrub(canvas);
      return;
    case 13:
      StoneWall(canvas);
      return;
    case 14:
      Sunflowers(canvas);
      return;
    default:  // the marigold border along the paths
      HedgeBlock(canvas, DEEP_LEAVES, 91);
      StrewFlowers(canvas, ORANGE, YELLOW, 18, 92);
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// Doors: eight of them, closed in frames 0 to 7 and open in frames 8 to 15. Open doors keep
// their frame but clear their middle, so the floor shows through the way in.

enum class DoorKind { GardenGate, GlassDoor, SteelDoor, HallDoor };

struct DoorLook {
  DoorKind kind;
  Ramp ramp;
};

constexpr DoorLook DOORS[8] = {
    {DoorKind::GardenGate, WOODS}, {DoorKind::GardenGate, WOODS}, {DoorKind::GardenGate, WOODS},
    {DoorKind::GlassDoor, STEELS}, {DoorKind::SteelDoor, STEELS}, {DoorKind::SteelDoor, STEELS},
    {DoorKind::SteelDoor, SKIES},  {DoorKind::HallDoor, VIOLETS},
};

void GardenGate(const FrameCanvas& canvas, bool open) {
  BevelBox(canvas, 0, 0, 4, SIZE, STONES);
  BevelBox(canvas, 28, 0, 4, SIZE, STONES);
  if (open) {
    for (int x = 4; x < 7; ++x)
      canvas.FillRect(x, 4, 1, 26, x == 4 ? WOOD_LIGHT : WOOD_DARK);
    return;
  }
  for (int x = 4; x < 28; x += 4)
    BevelBox(canvas, x, 3, 4, 28, WOODS);
  canvas.FillRect(4, 8, 24, 2, WOOD_DARK);
  canvas.FillRect(4, 22, 24, 2, WOOD_DARK);
  Line(canvas, 5, 21, 26, 10, WOOD_DEEP);
  Lock(canvas, 20, 13);
}

void GlassDoor(const FrameCanvas& canvas, bool open) {
  BevelBox(canvas, 0, 0, SIZE, 4, STEELS);
  BevelBox(canvas, 0, 0, 3, SIZE, STEELS);
  BevelBox(canvas, 29, 0, 3, SIZE, STEELS);
  const int paneWidth = open ? 3 : 13;
  for (int left : {3, SIZE - 3 - paneWidth}) {
    canvas.FillRect(left, 4, paneWidth, 28, STEEL_DARK);
    canvas.FillRect(left + 1, 5, paneWidth - 2, 26, SKY);
    if (!open) {
      Line(canvas, left + 2, 14, left + 8, 8, SKY_LIGHT);
      Line(canvas, left + 2, 19, left + 11, 10, SKY_LIGHT);
    }
  }
  if (!open) {
    canvas.FillRect(14, 14, 1, 6, STEEL_LIGHT);
    canvas.FillRect(17, 14, 1, 6, STEEL_LIGHT);
    Lock(canvas, 14, 22);
  }
}

void SteelDoor(const FrameCanvas& canvas, const Ramp& ramp, bool open) {
  BevelBox(canvas, 0, 0, SIZE, 3, STEELS);
  BevelBox(canvas, 0, 0, 3, SIZE, STEELS);
  BevelBox(canvas, 29, 0, 3, SIZE, STEELS);
  if (open) {
    BevelBox(canvas, 3, 3, 3, 29, ramp);
    return;
  }
  BevelBox(canvas, 3, 3, 26, 29, ramp);
  BevelBox(canvas, 11, 6, 10, 7, STEELS);
  canvas.FillRect(12, 7, 8, 5, FLUORESCENT);
  canvas.FillRect(23, 17, 3, 2, STEEL_LIGHT);
  Lock(canvas, 22, 20);
}

void HallDoor(const FrameCanvas& canvas, bool open) {
  BevelBox(canvas, 0, 0, SIZE, 4, GOLDS);
  BevelBox(canvas, 0, 0, 3, SIZE, GOLDS);
  BevelBox(canvas, 29, 0, 3, SIZE, GOLDS);
  if (open) {
    BevelBox(canvas, 3, 4, 3, 28, VIOLETS);
    BevelBox(canvas, 26, 4, 3, 28, VIOLETS);
    canvas.FillRect(6, 30, 20, 2, GOLD_DARK);
    return;
  }
  for (int left : {3, 16}) {
    BevelBox(canvas, left, 4, 13, 28, VIOLETS);
    BevelBox(canvas, left + 3, 7, 7, 8, {VIOLET, VIOLET_DARK, VIOLET_DEEP, OUTLINE});
    BevelBox(canvas, left + 3, 18, 7, 10, {VIOLET, VIOLET_DARK, VIOLET_DEEP, OUTLINE});
  }
  canvas.FillRect(15, 4, 2, 28, OUTLINE);
  Plot(canvas, 13, 17, GOLD_LIGHT);
  Plot(canvas, 18, 17, GOLD_LIGHT);
  Lock(canvas, 14, 20);
}

void PaintDoor(const FrameInfo& info, const FrameCanvas& canvas) {
  const DoorLook& look = DOORS[info.frame % 8];
  const bool open = info.frame >= 8;
  switch (look.kind) {
    case DoorKind::GardenGate:
      GardenGate(canvas, open);
      break;
    case DoorKind::GlassDoor:
      GlassDoor(canvas, open);
      break;
    case DoorKind::SteelDoor:
      SteelDoor(canvas, look.ramp, open);
      break;
    case DoorKind::HallDoor:
      HallDoor(canvas, open);
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Office furniture and the hall's fittings. Pieces that stand in rows run from edge to edge
// of the cell, so a row of them joins up; single pieces stand clear with their outline.

// A desk or counter seen from the front and above: a top face, then its front.
void Counter(const FrameCanvas& canvas, const Ramp& top, const Ramp& front) {
  canvas.FillRect(0, 7, SIZE, 1, OUTLINE);
  canvas.FillRect(0, 8, SIZE, 11, top.mid);
  canvas.FillRect(0, 8, SIZE, 1, top.light);
  canvas.FillRect(0, 18, SIZE, 1, top.dark);
  canvas.FillRect(0, 19, SIZE, 11, front.mid);
  canvas.FillRect(0, 19, SIZE, 1, front.light);
  canvas.FillRect(0, 29, SIZE, 1, front.dark);
  canvas.FillRect(0, 30, SIZE, 1, OUTLINE);
}

void Monitor(const FrameCanvas& canvas, int x, int y) {
  BevelBox(canvas, x, y, 12, 9, {STEEL_LIGHT, STEEL_DEEP, OUTLINE, OUTLINE});
  canvas.FillRect(x + 1, y + 1, 10, 6, SKY_DARK);
  canvas.FillRect(x + 2, y + 2, 4, 1, SKY_LIGHT);
  canvas.FillRect(x + 5, y + 9, 2, 2, STEEL_DEEP);
}

void PaperStack(const FrameCanvas& canvas, int x, int y) {
  BevelBox(canvas, x, y, 8, 5, {WHITE, CREAM_LIGHT, CREAM_DARK, CREAM_DEEP});
  canvas.FillRect(x + 1, y + 2, 6, 1, STEEL);
}

// Books of many colours on the shelves of a case that fills the cell.
void Bookcase(const FrameCanvas& canvas, const Ramp& wood, int seed) {
  BevelBox(canvas, 0, 1, SIZE, 30, wood);
  constexpr Rgba SPINES[] = {RED, BLUE, LEAF_DARK, HONEY, VIOLET, SKY_DARK, CREAM_DARK};
  for (int shelf : {3, 17}) {
    canvas.FillRect(2, shelf, 28, 12, wood.deep);
    for (int x = 2; x < 30; x += 3) {
      const int height = 9 + Hash(x, shelf, seed) % 3;
      const Rgba spine = SPINES[Hash(x, shelf, seed + 1) % 7];
      canvas.FillRect(x, shelf + 12 - height, 2, height, spine);
      Plot(canvas, x, shelf + 12 - height, Mix(spine, WHITE, 0.4));
    }
  }
  canvas.FillRect(0, 31, SIZE, 1, OUTLINE);
  canvas.FillRect(0, 0, SIZE, 1, OUTLINE);
}

void Drawers(const FrameCanvas& canvas, const Ramp& ramp, int top, int rows) {
  const int height = (SIZE - 1 - top) / rows;
  for (int row = 0; row < rows; ++row) {
    for (int left : {0, 16}) {
      BevelBox(canvas, left, top + row * height, 16, height, ramp);
      canvas.FillRect(left + 6, top + row * height + height / 2, 4, 1, ramp.deep);
    }
  }
  canvas.FillRect(0, top - 1, SIZE, 1, OUTLINE);
  canvas.FillRect(0, 31, SIZE, 1, OUTLINE);
}

// An upright partition panel, framed in steel, that meets its neighbours edge to edge.
void Partition(const FrameCanvas& canvas, Rgba fill, Rgba shine) {
  BevelBox(canvas, 0, 0, SIZE, SIZE, STEELS);
  canvas.FillRect(3, 3, 26, 26, fill);
  canvas.FillRect(3, 3, 26, 1, shine);
  canvas.FillRect(3, 3, 1, 26, shine);
}

void PottedPlant(const FrameCanvas& canvas, const Ramp& pot, const Ramp& leaves, Rgba bloom) {
  BevelBox(canvas, 10, 20, 12, 10, pot);
  canvas.FillRect(9, 19, 14, 2, pot.light);
  LitBlob(canvas, 16, 12, 11, 9, leaves, 93);
  if (bloom.a) {
    for (auto [x, y] : {std::pair{11, 8}, {19, 7}, {15, 13}, {21, 14}}) {
      Flower(canvas, x, y, bloom, GOLD_LIGHT);
    }
  }
  OutlineDrawn(canvas, OUTLINE);
}

void Chair(const FrameCanvas& canvas, const Ramp& cushion, const Ramp& frame, bool backAtTop) {
  const int backY = backAtTop ? 3 : 21;
  const int seatY = backAtTop ? 12 : 6;
  BevelBox(canvas, 7, seatY, 18, 14, cushion);
  BevelBox(canvas, 6, backY, 20, 8, frame);
  canvas.FillRect(9, backY + 2, 14, 4, cushion.mid);
  OutlineDrawn(canvas, OUTLINE);
}

// The hall's long table, its violet cloth edged in gold. `ends` says which sides are rounded
// off; the other sides run on into the next piece.
void HallTable(const FrameCanvas& canvas, bool leftEnd, bool rightEnd) {
  const int left = leftEnd ? 3 : 0;
  const int right = rightEnd ? 29 : SIZE;
  canvas.FillRect(left, 6, right - left, 20, WOOD_DARK);
  canvas.FillRect(left, 6, right - left, 1, WOOD);
  canvas.FillRect(left, 24, right - left, 4, WOOD_DEEP);
  canvas.FillRect(left, 10, right - left, 11, VIOLET);
  canvas.FillRect(left, 10, right - left, 1, GOLD);
  canvas.FillRect(left, 20, right - left, 1, GOLD_DARK);
  if (leftEnd) canvas.FillRect(left, 6, 1, 22, WOOD);
  if (rightEnd) canvas.FillRect(right - 1, 6, 1, 22, WOOD_DEEP);
  for (int x = left; x < right; ++x) {
    if (x % 4 == 1) Plot(canvas, x, 21, GOLD);
  }
  canvas.FillRect(left, 5, right - left, 1, OUTLINE);
  canvas.FillRect(left, 28, right - left, 1, OUTLINE);
  if (leftEnd) canvas.FillRect(left - 1, 6, 1, 22, OUTLINE);
  if (rightEnd) canvas.FillRect(right, 6, 1, 22, OUTLINE);
}

void Candelabra(const FrameCanvas& canvas, int x, int y) {
  canvas.FillRect(x - 4, y, 9, 1, GOLD_DARK);
  canvas.FillRect(x, y - 2, 1, 6, GOLD);
  for (int arm : {-4, 0, 4}) {
    canvas.FillRect(x + arm, y - 4, 1, 4, CREAM_LIGHT);
    Plot(canvas, x + arm, y - 5, ORANGE);
    Plot(canvas, x + arm, y - 6, YELLOW);
  }
}

void TeaSet(const FrameCanvas& canvas, int x, int y) {
  FillEllipse(canvas, x, y, 4, 3, WHITE);
  FillEllipse(canvas, x, y - 0.5, 2, 1.3, WOOD_DARK);
  FillEllipse(canvas, x + 9, y + 1, 3, 2, WHITE);
  FillEllipse(canvas, x + 9, y + 0.5, 1.5, 1, WOOD_DARK);
}

void Bell(const FrameCanvas& canvas, int x, int y) {
  FillEllipse(canvas, x, y, 4, 4, GOLD);
  canvas.FillRect(x - 5, y + 2, 11, 2, GOLD_DARK);
  Plot(canvas, x - 1, y - 2, GOLD_LIGHT);
  Plot(canvas, x, y - 5, GOLD_DARK);
}

void Trophy(const FrameCanvas& canvas, int x, int y) {
  FillEllipse(canvas, x, y, 3, 3, GOLD);
  canvas.FillRect(x - 3, y - 3, 7, 2, GOLD);
  canvas.FillRect(x, y + 2, 1, 3, GOLD_DARK);
  canvas.FillRect(x - 2, y + 5, 5, 1, GOLD_DARK);
  Plot(canvas, x - 1, y - 1, GOLD_LIGHT);
}

void Vase(const FrameCanvas& canvas, int x, int y, Rgba colour) {
  FillEllipse(canvas, x, y + 2, 3.5, 4, colour);
  canvas.FillRect(x - 1, y - 3, 3, 2, colour);
  Plot(canvas, x - 1, y + 1, WHITE);
}

void GrandfatherClock(const FrameCanvas& canvas) {
  BevelBox(canvas, 8, 1, 16, 30, {WOOD, WOOD_DARK, WOOD_DEEP, OUTLINE});
  FillEllipse(canvas, 16, 9, 6, 6, GOLD_DARK);
  FillEllipse(canvas, 16, 9, 5, 5, CREAM_LIGHT);
  Line(canvas, 16, 9, 16, 5, OUTLINE);
  Line(canvas, 16, 9, 19, 10, OUTLINE);
  canvas.FillRect(12, 17, 8, 11, WOOD_DEEP);
  canvas.FillRect(15, 17, 2, 7, GOLD_DARK);
  FillEllipse(canvas, 16, 25, 2.5, 2.5, GOLD);
  OutlineDrawn(canvas, OUTLINE);
}

void WaterCooler(const FrameCanvas& canvas) {
  BevelBox(canvas, 9, 16, 14, 14, {WHITE, STEEL_LIGHT, STEEL, STEEL_DARK});
  FillEllipse(canvas, 16, 9, 7, 8, SKY);
  FillEllipse(canvas, 14, 7, 3, 4, SKY_LIGHT);
  canvas.FillRect(12, 21, 3, 2, BLUE);
  canvas.FillRect(17, 21, 3, 2, RED);
  OutlineDrawn(canvas, OUTLINE);
}

void Copier(const FrameCanvas& canvas) {
  BevelBox(canvas, 1, 6, 30, 24, {WHITE, STEEL_LIGHT, STEEL, STEEL_DARK});
  canvas.FillRect(3, 8, 18, 6, STEEL_DEEP);
  canvas.FillRect(4, 9, 16, 1, SKY_DARK);
  canvas.FillRect(23, 9, 5, 3, LEAF);
  canvas.FillRect(4, 19, 24, 2, STEEL);
  PaperStack(canvas, 8, 22);
  OutlineDrawn(canvas, OUTLINE);
}

void ServerRack(const FrameCanvas& canvas) {
  BevelBox(canvas, 3, 0, 26, SIZE, {STEEL_DARK, STEEL_DEEP, OUTLINE, OUTLINE});
  for (int y = 2; y < SIZE; y += 5) {
    canvas.FillRect(5, y, 22, 3, NIGHT_DARK);
    Plot(canvas, 7, y + 1, Hash(y, 0, 94) % 2 ? LEAF_LIGHT : YELLOW);
    Plot(canvas, 9, y + 1, LEAF_LIGHT);
  }
  canvas.FillRect(2, 0, 1, SIZE, OUTLINE);
  canvas.FillRect(29, 0, 1, SIZE, OUTLINE);
}

void Boxes(const FrameCanvas& canvas) {
  const Ramp cardboard{HONEY_LIGHT, HONEY_DARK, WOOD, WOOD_DARK};
  BevelBox(canvas, 1, 13, 15, 17, cardboard);
  BevelBox(canvas, 16, 13, 15, 17, cardboard);
  BevelBox(canvas, 8, 1, 16, 13, cardboard);
  for (int x : {8, 23, 15})
    canvas.FillRect(x, x == 15 ? 1 : 13, 2, x == 15 ? 13 : 17, CREAM);
  OutlineDrawn(canvas, OUTLINE);
}

void Lockers(const FrameCanvas& canvas, const Ramp& ramp) {
  for (int left : {0, 11, 22}) {
    BevelBox(canvas, left, 1, left == 22 ? 10 : 11, 30, ramp);
    for (int y = 4; y < 10; y += 2)
      canvas.FillRect(left + 3, y, 5, 1, ramp.deep);
    canvas.FillRect(left + 7, 15, 2, 3, ramp.light);
  }
  canvas.FillRect(0, 0, SIZE, 1, OUTLINE);
  canvas.FillRect(0, 31, SIZE, 1, OUTLINE);
}

void Shelving(const FrameCanvas& canvas) {
  BevelBox(canvas, 0, 0, 3, SIZE, STEELS);
  BevelBox(canvas, 29, 0, 3, SIZE, STEELS);
  constexpr Rgba BINDERS[] = {BLUE, RED, LEAF_DARK, HONEY_DARK};
  for (int y : {2, 17}) {
    canvas.FillRect(3, y + 12, 26, 2, STEEL_DARK);
    for (int x = 4; x < 28; x += 4) {
      canvas.FillRect(x, y, 3, 12, BINDERS[(x / 4 + y) % 4]);
      canvas.FillRect(x + 1, y + 6, 1, 3, WHITE);
    }
  }
}

// A counter running down the room: no ends of its own, so a column of them is one counter.
void CountertopRun(const FrameCanvas& canvas) {
  canvas.FillRect(4, 0, 24, SIZE, WOOD);
  canvas.FillRect(4, 0, 2, SIZE, WOOD_LIGHT);
  canvas.FillRect(22, 0, 6, SIZE, WOOD_DARK);
  canvas.FillRect(26, 0, 2, SIZE, WOOD_DEEP);
  for (int y = 3; y < SIZE; y += 11)
    canvas.FillRect(8, y, 10, 1, WOOD_DARK);
  canvas.FillRect(3, 0, 1, SIZE, OUTLINE);
  canvas.FillRect(28, 0, 1, SIZE, OUTLINE);
}

void TallLeaves(const FrameCanvas& canvas) {
  for (int blade = 0; blade < 7; ++blade) {
    const int root = 10 + blade * 2;
    Line(canvas, root, SIZE - 1, 4 + blade * 4, 3 + (blade % 3) * 3, blade % 2 ? LEAF : LEAF_DARK);
    Line(canvas, root + 1, SIZE - 1, 5 + blade * 4, 3 + (blade % 3) * 3, LEAF_LIGHT);
  }
  OutlineDrawn(canvas, OUTLINE);
}

void TrashBin(const FrameCanvas& canvas) {
  BevelBox(canvas, 9, 10, 14, 19, STEELS);
  FillEllipse(canvas, 16, 10, 7, 2.5, STEEL_DEEP);
  for (int x = 12; x < 22; x += 3)
    canvas.FillRect(x, 14, 1, 12, STEEL_DARK);
  PaperStack(canvas, 12, 6);
  OutlineDrawn(canvas, OUTLINE);
}

void OfficeChair(const FrameCanvas& canvas) {
  BevelBox(canvas, 9, 4, 14, 10, {BLUE_LIGHT, BLUE_DARK, BLUE_DEEP, OUTLINE});
  BevelBox(canvas, 8, 14, 16, 10, {BLUE_LIGHT, BLUE, BLUE_DARK, BLUE_DEEP});
  canvas.FillRect(15, 24, 2, 4, STEEL_DEEP);
  canvas.FillRect(10, 28, 12, 1, STEEL_DEEP);
  OutlineDrawn(canvas, OUTLINE);
}

void Printer(const FrameCanvas& canvas) {
  BevelBox(canvas, 4, 12, 24, 16, {WHITE, STEEL_LIGHT, STEEL, STEEL_DARK});
  PaperStack(canvas, 12, 7);
  canvas.FillRect(7, 17, 18, 2, STEEL_DEEP);
  Plot(canvas, 24, 14, LEAF_LIGHT);
  OutlineDrawn(canvas, OUTLINE);
}

void NoticeBoard(const FrameCanvas& canvas) {
  Partition(canvas, STONE_LIGHT, WHITE);
  BevelBox(canvas, 6, 6, 20, 16, {HONEY_LIGHT, WOOD_LIGHT, WOOD, WOOD_DARK});
  for (auto [x, y, c] : {std::tuple{8, 8, WHITE}, {16, 9, SKY_LIGHT}, {11, 14, PETAL_LIGHT}}) {
    canvas.FillRect(x, y, 6, 6, c);
    Plot(canvas, x + 2, y, RED);
  }
}

// Desk with a screen for the long rows of desks.
void DeskWithScreen(const FrameCanvas& canvas) {
  Counter(canvas, {CREAM_LIGHT, CREAM, CREAM_DARK, CREAM_DEEP}, STEELS);
  Monitor(canvas, 10, 3);
  canvas.FillRect(8, 15, 16, 2, STEEL_DARK);
}

void PaintSikakumaru(const FrameInfo& info, const FrameCanvas& canvas) {
  switch (info.frame) {
    case 0:  // cubicle walls
      Partition(canvas, Mix(STEEL, SKY_DARK, 0.4), STEEL_LIGHT);
      return;
    case 1:  // filing cabinets
      Drawers(canvas, STEELS, 1, 3);
      return;
    case 2:
      DeskWithScreen(canvas);
      return;
    case 3:
      Copier(canvas);
      return;
    case 4: {  // the hall's fluted violet pillars: no bands, so a column of them stands as one
      FillCell(canvas, OUTLINE);
      canvas.FillRect(3, 0, 26, SIZE, VIOLET);
      for (int x = 6; x < 28; x += 5) {
        canvas.FillRect(x, 0, 1, SIZE, VIOLET_LIGHT);
        canvas.FillRect(x + 2, 0, 1, SIZE, VIOLET_DARK);
      }
      canvas.FillRect(3, 0, 1, SIZE, GOLD);
      canvas.FillRect(27, 0, 2, SIZE, VIOLET_DEEP);
      canvas.FillRect(28, 0, 1, SIZE, GOLD_DARK);
      return;
    }
    case 5:  // low shelves of binders
      Shelving(canvas);
      return;
    case 6:
      Boxes(canvas);
      return;
    case 7:
      Lockers(canvas, {MINT, Mix(MINT, STEEL, 0.5), STEEL_DARK, STEEL_DEEP});
      return;
    case 8:  // steel shelving
      Shelving(canvas);
      canvas.FillRect(3, 0, 26, 1, STEEL_DEEP);
      return;
    case 9:
      TrashBin(canvas);
      return;
    case 10:
      WaterCooler(canvas);
      return;
    case 11:
      PottedPlant(canvas, CREAMS, LEAVES, NONE);
      return;
    case 12:  // a long counter running down the room
      CountertopRun(canvas);
      return;
    case 13:
      ServerRack(canvas);
      return;
    case 14:
      OfficeChair(canvas);
      return;
    default:  // the fronds of a tall palm, over its pot
      TallLeaves(canvas);
      return;
  }
}

void PaintJimusho(const FrameInfo& info, const FrameCanvas& canvas) {
  switch (info.frame) {
    case 0:  // the reception counter, with its bell
      Counter(canvas, WOODS, {STEEL_LIGHT, STEEL, STEEL_DARK, STEEL_DEEP});
      Bell(canvas, 12, 10);
      return;
    case 1:
      Counter(canvas, WOODS, {STEEL_LIGHT, STEEL, STEEL_DARK, STEEL_DEEP});
      Monitor(canvas, 14, 3);
      return;
    case 2:  // low cabinets along the wall
      Drawers(canvas, {WHITE, STEEL_LIGHT, STEEL, STEEL_DARK}, 8, 2);
      PaperStack(canvas, 5, 3);
      return;
    case 3:
      Bookcase(canvas, {STEEL_LIGHT, STEEL, STEEL_DARK, STEEL_DEEP}, 101);
      return;
    case 4:
      Lockers(canvas, STEELS);
      return;
    case 5: {  // the post that ends a run of partitions
      BevelBox(canvas, 8, 0, 16, SIZE, STEELS);
      canvas.FillRect(7, 0, 1, SIZE, OUTLINE);
      canvas.FillRect(24, 0, 1, SIZE, OUTLINE);
      canvas.FillRect(8, 28, 16, 4, STEEL_DEEP);
      return;
    }
    case 6:
      TrashBin(canvas);
      return;
    case 7: {  // the front of a two-desk block, a chair pulled up to it
      Counter(canvas, {CREAM_LIGHT, CREAM, CREAM_DARK, CREAM_DEEP}, STEELS);
      canvas.FillRect(0, 0, SIZE, 7, NONE);
      canvas.FillRect(0, 0, SIZE, 8, CREAM);
      canvas.FillRect(6, 2, 20, 3, STEEL_DARK);
      BevelBox(canvas, 10, 20, 12, 10, {BLUE_LIGHT, BLUE, BLUE_DARK, BLUE_DEEP});
      return;
    }
    case 8: {  // the back of the block, its screens facing each other
      canvas.FillRect(0, 12, SIZE, 20, CREAM);
      canvas.FillRect(0, 12, SIZE, 1, CREAM_LIGHT);
      canvas.FillRect(0, 11, SIZE, 1, OUTLINE);
      Monitor(canvas, 2, 4);
      Monitor(canvas, 18, 4);
      PaperStack(canvas, 12, 22);
      return;
    }
    case 9:  // low cubicle walls round the wired carpets, in a grey-blue felt
      Partition(canvas, Mix(SKY_DEEP, STEEL_DARK, 0.5), STEEL);
      Speckle(canvas, 3, 3, 26, 26, STEEL_DEEP, 120, 103);
      return;
    case 10:
      PottedPlant(canvas, CREAMS, DEEP_LEAVES, NONE);
      return;
    case 11:
      DeskWithScreen(canvas);
      return;
    case 12:
      Printer(canvas);
      return;
    case 13:
      OfficeChair(canvas);
      return;
    case 14:
      WaterCooler(canvas);
      return;
    case 15:
      Copier(canvas);
      return;
    case 16: {  // the waiting-room sofa
      canvas.FillRect(0, 5, SIZE, 1, OUTLINE);
      canvas.FillRect(0, 6, SIZE, 9, BLUE_DARK);
      canvas.FillRect(0, 6, SIZE, 1, BLUE);
      canvas.FillRect(0, 15, SIZE, 12, BLUE);
      canvas.FillRect(0, 15, SIZE, 1, BLUE_LIGHT);
      canvas.FillRect(15, 16, 1, 11, BLUE_DARK);
      canvas.FillRect(0, 27, SIZE, 3, BLUE_DEEP);
      canvas.FillRect(0, 30, SIZE, 1, OUTLINE);
      return;
    }
    case 17:  // glass partitions
      Partition(canvas, SKY_LIGHT, WHITE);
      Line(canvas, 6, 16, 16, 6, WHITE);
      Line(canvas, 8, 22, 22, 8, WHITE);
      return;
    case 18:  // solid partitions
      Partition(canvas, STONE_LIGHT, WHITE);
      canvas.FillRect(15, 3, 2, 26, STONE);
      return;
    case 19:  // the meeting table
      Counter(canvas, WOODS, {WOOD, WOOD_DARK, WOOD_DEEP, OUTLINE});
      PaperStack(canvas, 12, 10);
      return;
    case 20:
      NoticeBoard(canvas);
      return;
    case 21:  // the hall's bookcases
      Bookcase(canvas, {WOOD, WOOD_DARK, WOOD_DEEP, OUTLINE}, 102);
      canvas.FillRect(0, 1, SIZE, 1, GOLD);
      return;
    case 22: {  // a glass cabinet of trophies
      BevelBox(canvas, 0, 1, SIZE, 30, {WOOD, WOOD_DARK, WOOD_DEEP, OUTLINE});
      canvas.FillRect(2, 3, 28, 25, VIOLET_DEEP);
      canvas.FillRect(2, 15, 28, 1, WOOD_DARK);
      Trophy(canvas, 8, 7);
      Trophy(canvas, 22, 7);
      Trophy(canvas, 15, 19);
      Line(canvas, 3, 12, 10, 4, Faded(WHITE, 0.5));
      canvas.FillRect(0, 0, SIZE, 1, GOLD);
      return;
    }
    case 23: {  // shelves of vases
      BevelBox(canvas, 0, 1, SIZE, 30, {WOOD, WOOD_DARK, WOOD_DEEP, OUTLINE});
      canvas.FillRect(2, 3, 28, 26, VIOLET_DEEP);
      canvas.FillRect(2, 15, 28, 2, WOOD_DARK);
      Vase(canvas, 8, 8, GOLD);
      Vase(canvas, 22, 8, VIOLET_LIGHT);
      Vase(canvas, 15, 21, PETAL);
      canvas.FillRect(0, 0, SIZE, 1, GOLD);
      return;
    }
    case 24:
      PottedPlant(canvas, GOLDS, DEEP_LEAVES, VIOLET_LIGHT);
      return;
    case 25:
      GrandfatherClock(canvas);
      return;
    case 26:  // a chair facing down to the table below it
      Chair(canvas, VIOLETS, GOLDS, true);
      return;
    case 27:  // a chair facing up to the table, its back to us
      Chair(canvas, VIOLETS, GOLDS, false);
      return;
    case 28:
      HallTable(canvas, false, false);
      Candelabra(canvas, 16, 14);
      return;
    case 29:
      HallTable(canvas, false, false);
      TeaSet(canvas, 10, 15);
      return;
    case 30:
      HallTable(canvas, false, false);
      return;
    default:
      HallTable(canvas, false, false);
      Bell(canvas, 16, 14);
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// biru: the flying papers of the office (frames 0 to 7) and the hall's fittings (8 to 15).

// A sheet of paper turned by `angle`, covered in lines of writing, with two cross little eyes:
// it flies at the heroine on purpose.
void FlyingPaper(const FrameCanvas& canvas, double angle, bool streaking) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      const double dx = x + 0.5 - 16;
      const double dy = y + 0.5 - 16;
      const double u = dx * c + dy * s;
      const double v = -dx * s + dy * c;
      if (std::abs(u) > 6.5 || std::abs(v) > 8.5) continue;
      Rgba colour = u < -5 || v < -7 ? WHITE : CREAM_LIGHT;
      const int line = static_cast<int>(std::floor(v + 8.5));
      if (line % 3 == 2 && line > 2 && line < 16 && u > -4.5 && u < 4.5) colour = STEEL;
      if (u > 5 || v > 7) colour = CREAM_DARK;
      Plot(canvas, x, y, colour);
    }
  }
  Plot(canvas, static_cast<int>(16 - 2.5 * c + 3 * s), static_cast<int>(16 - 2.5 * s - 3 * c), RED);
  Plot(canvas, static_cast<int>(16 + 2.5 * c + 3 * s), static_cast<int>(16 + 2.5 * s - 3 * c), RED);
  OutlineDrawn(canvas, OUTLINE);
  if (!streaking) return;
  for (int y : {10, 16, 22})
    canvas.FillRect(0, y, 5 + (y % 3) * 2, 1, Faded(WHITE, 0.8));
}

void Lectern(const FrameCanvas& canvas) {
  BevelBox(canvas, 10, 14, 12, 16, GOLDS);
  canvas.FillRect(13, 16, 6, 12, GOLD_DARK);
  BevelBox(canvas, 5, 4, 22, 11, VIOLETS);
  canvas.FillRect(8, 6, 7, 7, WHITE);
  canvas.FillRect(17, 6, 7, 7, WHITE);
  canvas.FillRect(15, 6, 2, 7, VIOLET_DEEP);
  OutlineDrawn(canvas, OUTLINE);
}

void CrestRug(const FrameCanvas& canvas) {
  FillEllipse(canvas, 16, 16, 14, 12, GOLD_DARK);
  FillEllipse(canvas, 16, 16, 12, 10, VIOLET_DARK);
  FivePointStar(canvas, 16, 16, GOLD, GOLD_LIGHT);
  OutlineDrawn(canvas, OUTLINE);
}

void Banner(const FrameCanvas& canvas) {
  canvas.FillRect(6, 2, 20, 2, GOLD);
  for (int y = 4; y < 28; ++y)
    canvas.FillRect(9, y, 14, 1, y % 4 ? VIOLET : VIOLET_DARK);
  for (int x = 9; x < 23; ++x)
    canvas.FillRect(x, 28, 1, 1 + std::abs(x - 16) / 3, VIOLET);
  FivePointStar(canvas, 16, 14, GOLD, GOLD_LIGHT);
  OutlineDrawn(canvas, OUTLINE);
}

void Bust(const FrameCanvas& canvas) {
  BevelBox(canvas, 9, 20, 14, 10, VIOLETS);
  FillEllipse(canvas, 16, 17, 8, 4, STONE);
  FillEllipse(canvas, 16, 9, 5, 6, STONE_LIGHT);
  canvas.FillRect(17, 5, 3, 8, STONE);
  OutlineDrawn(canvas, OUTLINE);
}

void Chest(const FrameCanvas& canvas) {
  BevelBox(canvas, 4, 10, 24, 18, {WOOD, WOOD_DARK, WOOD_DEEP, OUTLINE});
  FillEllipse(canvas, 16, 11, 12, 5, WOOD);
  canvas.FillRect(4, 16, 24, 2, GOLD);
  canvas.FillRect(14, 15, 4, 5, GOLD_LIGHT);
  OutlineDrawn(canvas, OUTLINE);
}

void PaintBiru(const FrameInfo& info, const FrameCanvas& canvas) {
  // Frames 0 to 3 tumble down the diagonal, each turned its own way; 4 to 7 shoot along a row.
  constexpr double PAPER_TURNS[8] = {0.35, 1.2, -0.45, 2.1, 1.45, 1.7, 1.55, 1.35};
  if (info.frame < 8) {
    FlyingPaper(canvas, PAPER_TURNS[info.frame], info.frame >= 4);
    return;
  }
  switch (info.frame) {
    case 8:
      HallTable(canvas, true, false);
      return;
    case 9:
      HallTable(canvas, false, true);
      return;
    case 10:
      Lectern(canvas);
      return;
    case 11:
      CrestRug(canvas);
      return;
    case 12:
      Banner(canvas);
      return;
    case 13:
      Bust(canvas);
      return;
    case 14:
      Chest(canvas);
      return;
    default:
      Candelabra(canvas, 16, 24);
      OutlineDrawn(canvas, OUTLINE);
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// niwao: a hedge creature that creeps along the garden walls. Rows face down, right, left and
// up; the four frames of a row are its steps.

void HedgeCreature(const FrameCanvas& canvas, int facing, int step) {
  const int bob = step % 2;
  const int footShift = step == 1 ? -1 : step == 3 ? 1 : 0;
  // Feet first, so the body overlaps them.
  FillEllipse(canvas, 11 + footShift, 27, 3, 2, WOOD_DARK);
  FillEllipse(canvas, 21 - footShift, 27, 3, 2, WOOD_DARK);
  LitBlob(canvas, 16, 17 - bob, 12, 10, LEAVES, 111);
  for (auto [x, y] : {std::pair{8, 12}, {24, 12}, {6, 19}, {26, 19}, {16, 7}}) {
    Plot(canvas, x, y - bob, LEAF_DEEP);
  }
  const int flowerX = 16 + (facing == 1 ? -3 : facing == 2 ? 3 : 0);
  for (auto [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}}) {
    FillEllipse(canvas, flowerX + dx + 0.5, 6.5 - bob + dy, 1.6, 1.6, PETAL);
  }
  Plot(canvas, flowerX, 6 - bob, YELLOW);
  const int eyeY = 16 - bob;
  if (facing == 0) {
    // Brows slanting in towards the middle: it means to bump into whoever it meets.
    for (int x : {11, 19}) {
      canvas.FillRect(x, eyeY, 3, 4, WHITE);
      canvas.FillRect(x + 1, eyeY + 1, 2, 3, OUTLINE);
    }
    Line(canvas, 10, eyeY - 3, 13, eyeY - 1, OUTLINE);
    Line(canvas, 22, eyeY - 3, 19, eyeY - 1, OUTLINE);
    canvas.FillRect(14, eyeY + 6, 4, 1, LEAF_DEEP);
  } else if (facing == 1 || facing == 2) {
    const int x = facing == 1 ? 20 : 9;
    canvas.FillRect(x, eyeY, 3, 4, WHITE);
    canvas.FillRect(x + (facing == 1 ? 1 : 0), eyeY + 1, 2, 3, OUTLINE);
    const int browBack = facing == 1 ? x - 1 : x + 3;
    const int browFront = facing == 1 ? x + 3 : x - 1;
    Line(canvas, browBack, eyeY - 3, browFront, eyeY - 1, OUTLINE);
    canvas.FillRect(facing == 1 ? 26 : 4, eyeY + 5, 2, 2, PETAL_DARK);
  }
  OutlineDrawn(canvas, OUTLINE);
}

void PaintNiwao(const FrameInfo& info, const FrameCanvas& canvas) {
  HedgeCreature(canvas, info.frame / 4, info.frame % 4);
}

const SheetPainter PAINTERS[] = {
    {"aaabbb/biru.png", &PaintBiru},       {"aaabbb/jimusho.png", &PaintJimusho},
    {"aaabbb/door.png", &PaintDoor},       {"aaabbb/juutan.png", &PaintJuutan},
    {"aaabbb/mapchip.png", &PaintMapchip}, {"aaabbb/niwao.png", &PaintNiwao},
    {"aaabbb/renga.png", &PaintRenga},     {"aaabbb/sikakumaru.png", &PaintSikakumaru},
    {"aaabbb/sizen.png", &PaintSizen},     {"aaabbb/soto.png", &PaintSoto},
    {"aaabbb/yuka2.png", &PaintYuka2},
};

}  // namespace

std::span<const SheetPainter> TilePainters() { return PAINTERS; }

}  // namespace content
