// The enemies of the grounds, the office and the hall.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "tools/content/painters.h"
#include "tools/content/palette.h"
#include "tools/content/pixel_sprite.h"
#include "tools/content/things_pixels.h"

namespace content {

namespace {

// Most creature sheets are rows of four steps of one pose each; a row's sprites are named
// "POSE_STEP" in the creature's source.
struct PoseRow {
  const char* pose;
  Mirror mirror = Mirror::None;
};

void PaintPoseRows(std::string_view source, std::span<const PoseRow> rows, const FrameInfo& info,
                   const FrameCanvas& canvas) {
  const PoseRow& row = rows[info.frame / 4];
  const std::string name = std::string(row.pose) + "_" + std::to_string(info.frame % 4);
  DrawSprite(canvas, SpriteSource(source).Get(name), 0, 0, row.mirror);
}

// Walkers have one row per direction the game moves them: down, right, left, up. Facing left is
// facing right, mirrored.
constexpr PoseRow WALKER_ROWS[] = {{"down"}, {"right"}, {"right", Mirror::Horizontal}, {"up"}};

void PaintChick(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintPoseRows("hiyoko.sprite", WALKER_ROWS, info, canvas);
}

void PaintRabbitGoldfish(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintPoseRows("usakingyo.sprite", WALKER_ROWS, info, canvas);
}

void PaintRabbitSheep(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintPoseRows("usasheep.sprite", WALKER_ROWS, info, canvas);
}

void PaintRabbitKing(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintPoseRows("usaking.sprite", WALKER_ROWS, info, canvas);
}

// The saucer bounces and flies its circuit, then serves as a beam turret: sinking, resting with
// its cannon to the left (the turret on the right of the room), resting with it to the right,
// climbing.
constexpr PoseRow SAUCER_ROWS[] = {{"hover"}, {"fly"}, {"down"}, {"left"}, {"right"}, {"up"}};

void PaintRabbitSaucer(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintPoseRows("usaufo.sprite", SAUCER_ROWS, info, canvas);
}

// The driftwood drifts as a ghost, then serves as a pop-up trap: up and glaring, down and asleep,
// and (a spare row) climbing out of the ground.
constexpr PoseRow DRIFTWOOD_ROWS[] = {{"ghost"}, {"up"}, {"down"}, {"rising"}};

void PaintDriftwood(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintPoseRows("dokuganryuuboku.sprite", DRIFTWOOD_ROWS, info, canvas);
}

// The sprite a frame number names, from a table of frame ranges: `first` is the range's first
// frame, and a range of more than one frame numbers its sprites "NAME_0", "NAME_1", ...
struct FrameRange {
  int first;
  int count;
  const char* name;
};

void PaintFrameRanges(std::string_view source, std::span<const FrameRange> ranges,
                      const FrameInfo& info, const FrameCanvas& canvas) {
  for (const FrameRange& range : ranges) {
    const int step = info.frame - range.first;
    if (step < 0 || step >= range.count) continue;
    const std::string name =
        range.count == 1 ? range.name : std::string(range.name) + "_" + std::to_string(step);
    DrawSprite(canvas, SpriteSource(source).Get(name), 0, 0);
    return;
  }
}

// The tulip rocket sits in its pot over the charging glow (frame 0, drawn over frames 3 to 20),
// leaves the empty pot behind (frame 1) and flies up (frame 2).
constexpr FrameRange TULIP_FRAMES[] = {
    {0, 1, "pot_with_bud"}, {1, 1, "pot_empty"}, {2, 1, "flying"}, {3, 18, "charge"}};

void PaintTulipRocket(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintFrameRanges("churinertar.sprite", TULIP_FRAMES, info, canvas);
}

// The gerbera's ball waits in its mouth (frame 0, drawn over the flower), flies turning (1 to 8);
// the flower charges (9 to 16, and 9 again while its ball is away); the last frame is spare.
constexpr FrameRange GERBERA_FRAMES[] = {
    {0, 1, "seed_in_mouth"}, {1, 8, "seed"}, {9, 8, "charge"}, {17, 1, "asleep"}};

void PaintScouterGerbera(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintFrameRanges("sukautargarbera.sprite", GERBERA_FRAMES, info, canvas);
}

void PaintForestMonk(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintPoseRows("rozariomorikou.sprite", WALKER_ROWS, info, canvas);
}

// Two dolls walk loops (their rows do not turn with them), a third grows to double size, the
// statue pokes its tongue out to the right; the last row is spare.
constexpr PoseRow KOKESHI_ROWS[] = {{"blue"}, {"red"}, {"violet"}, {"statue"}, {"spin"}};

void PaintKokeshi(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintPoseRows("kokesi.sprite", KOKESHI_ROWS, info, canvas);
}

// The daruma loses its blocks one by one from the bottom (0 to 5), piles them up at the other end
// of its run (6 to 10), and sends each flying (12 to 16); 11 and 17 are spare.
constexpr FrameRange DARUMA_FRAMES[] = {
    {0, 6, "stack"}, {6, 5, "pile"}, {11, 1, "mallet"}, {12, 5, "block"}, {17, 1, "dizzy"}};

void PaintStackingDaruma(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintFrameRanges("darumaotiru.sprite", DARUMA_FRAMES, info, canvas);
}

// The tanuki hugs the heart it turns into (0 to 3), walks its row throwing leaves (4 to 7), hops
// up and down its column under a straw hat (12 to 15); between them its shots: the small leaf
// along a row, the big leaf, and the two drops that fall in the battle, the second one faster.
constexpr FrameRange TANUKI_FRAMES[] = {{0, 4, "heart"},    {4, 4, "shooter"}, {8, 1, "leaf_small"},
                                        {9, 1, "leaf_big"}, {10, 1, "drop"},   {11, 1, "drop_fast"},
                                        {12, 4, "hat"}};

void PaintTanuki(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintFrameRanges("tanuki.sprite", TANUKI_FRAMES, info, canvas);
}

constexpr FrameRange PAINT_WIELDER_FRAMES[] = {{0, 4, "swing"}};

void PaintPaintWielder(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintFrameRanges("enogutukai.sprite", PAINT_WIELDER_FRAMES, info, canvas);
}

void PutPixel(const FrameCanvas& canvas, int x, int y, Rgba colour) {
  canvas.FillRect(x, y, 1, 1, colour);
}

// The turret's beam warms up through three frames that only warn -- a faint dashed aiming line,
// then a thin line, then a brighter one -- before frame 3, the live beam, the only one that hurts.
// Both ends meet a turret's cannon, so the beam tapers at each end.
void PaintBeamWarning(int stage, const FrameCanvas& canvas) {
  const int centre = canvas.height / 2;
  for (int x = 0; x < canvas.width; ++x) {
    if (stage == 0) {
      if (x % 12 < 8) PutPixel(canvas, x, centre, palette::Faded(palette::RED_LIGHT, 0.7));
      continue;
    }
    const int halo = stage;
    for (int d = -halo; d <= halo; ++d) {
      const bool core = std::abs(d) < stage;
      PutPixel(canvas, x, centre + d,
               core ? palette::Faded(stage == 1 ? palette::RED_LIGHT : palette::RED, 0.85)
                    : palette::Faded(palette::PETAL_LIGHT, 0.45));
    }
  }
}

void PaintLiveBeam(const FrameCanvas& canvas) {
  constexpr int HALF = 8;
  const int centre = canvas.height / 2;
  for (int x = 0; x < canvas.width; ++x) {
    const int fromEnd = std::min(x, canvas.width - 1 - x);
    // A ripple along the edge so the beam looks like it crackles.
    const int half = std::min(HALF, 3 + fromEnd) - ((x / 3) % 5 == 0 ? 1 : 0);
    for (int d = -half; d <= half; ++d) {
      const int depth = half - std::abs(d);
      Rgba colour = palette::WHITE;
      if (depth == 0) {
        colour = palette::OUTLINE;
      } else if (depth == 1) {
        colour = palette::RED_DARK;
      } else if (depth <= 3) {
        colour = palette::RED;
      } else if (depth <= 5) {
        colour = palette::RED_LIGHT;
      }
      PutPixel(canvas, x, centre + d, colour);
    }
    if (x % 29 == 7)
      PutPixel(canvas, x, centre - half - 1, palette::Faded(palette::RED_LIGHT, 0.8));
    if (x % 23 == 13)
      PutPixel(canvas, x, centre + half + 1, palette::Faded(palette::RED_LIGHT, 0.8));
  }
}

void PaintBeam(const FrameInfo& info, const FrameCanvas& canvas) {
  constexpr int LIVE_FRAME = 3;
  if (info.frame == LIVE_FRAME) {
    PaintLiveBeam(canvas);
  } else {
    PaintBeamWarning(info.frame, canvas);
  }
}

// The statue's tongue: frame k reaches 8 k pixels along (the game hurts the heroine where the tip
// is), coming out of the statue's mouth, which is drawn at the same place. It wriggles as it goes.
constexpr int STATUE_MOUTH_X = 16;
constexpr int STATUE_MOUTH_Y = 19;
constexpr int TONGUE_STEP = 8;
constexpr int TONGUE_HALF = 3;

Rgba TongueShade(int d) {
  constexpr Rgba SHADES[] = {palette::OUTLINE, palette::PETAL_LIGHT, palette::PETAL,
                             palette::PETAL,   palette::PETAL_DARK,  palette::PETAL_DEEP,
                             palette::OUTLINE};
  return SHADES[d + TONGUE_HALF];
}

void PaintTongue(const FrameInfo& info, const FrameCanvas& canvas) {
  const int tip = TONGUE_STEP * info.frame + TONGUE_STEP / 2;
  for (int x = STATUE_MOUTH_X; x <= tip; ++x) {
    const double along = x - STATUE_MOUTH_X;
    const int wriggle = static_cast<int>(
        std::lround(std::min(along / 24.0, 1.0) * 1.4 * std::sin(along * 0.12 - info.frame * 0.9)));
    const int fromTip = tip - x;
    // The tip is rounded: its last columns are shorter.
    const int half =
        fromTip >= TONGUE_HALF
            ? TONGUE_HALF
            : static_cast<int>(std::sqrt((TONGUE_HALF + 0.5) * (TONGUE_HALF + 0.5) -
                                         (TONGUE_HALF - fromTip) * (TONGUE_HALF - fromTip)));
    for (int d = -half; d <= half; ++d) {
      const bool edge = std::abs(d) == half;
      const bool groove = d == 0 && fromTip > 4 && x % 2 == 0;
      const Rgba colour = edge ? palette::OUTLINE : groove ? palette::PETAL_DARK : TongueShade(d);
      PutPixel(canvas, x, STATUE_MOUTH_Y + wriggle + d, colour);
    }
  }
}

// The tanuki statue turns into a poison heart (frames 0 to 3, throbbing) that bursts into a
// splash filling its whole frame (4 to 7, 8 to 11 and 12 to 15: one colour for each statue pair).
constexpr Rgba HEART_RAMP[] = {palette::VIOLET_LIGHT, palette::VIOLET, palette::VIOLET_DARK,
                               palette::VIOLET_DEEP};
constexpr Rgba BUBBLE_RAMP[] = {palette::WHITE, palette::MINT, palette::SKY_DARK};

// A shape over the whole frame, filled with `ramp` and outlined like the hand-drawn sprites.
void PaintShaded(const FrameCanvas& canvas, const PixelArt::Shape& shape,
                 std::span<const Rgba> ramp) {
  PixelArt art(canvas.width, canvas.height);
  art.FillRound(shape, ramp);
  art.DrawOn(canvas);
}

void PaintBubble(const FrameCanvas& canvas, double cx, double cy, double r) {
  PaintShaded(canvas, Ellipse(cx, cy, r, r), BUBBLE_RAMP);
}

constexpr Rgba EYE_RAMP[] = {palette::GOLD_LIGHT, palette::GOLD, palette::GOLD_DARK};

// A cross face: glowing eyes under brows slanting down to the middle, and a fanged grin.
void PaintHeartFace(const FrameCanvas& canvas, int cx, int cy) {
  for (int side : {-1, 1}) {
    const int ex = cx + side * 12;
    const int ey = cy - 4;
    PaintShaded(canvas, Ellipse(ex + 0.5, ey + 0.5, 5.5, 3), EYE_RAMP);
    canvas.FillRect(ex - side, ey - 1, 2, 3, palette::OUTLINE);
    for (int x = ex - 7; x <= ex + 7; ++x) {
      const int towardMiddle = (x - ex) * -side;
      canvas.FillRect(x, ey - 5 + (towardMiddle + 7) / 4, 1, 2, palette::OUTLINE);
    }
  }
  constexpr int GRIN_HALF = 11;
  canvas.FillRect(cx - GRIN_HALF, cy + 6, 2 * GRIN_HALF + 1, 5, palette::OUTLINE);
  canvas.FillRect(cx - GRIN_HALF + 1, cy + 7, 2 * GRIN_HALF - 1, 3, palette::VIOLET_DEEP);
  for (int side : {-1, 1}) {
    canvas.FillRect(cx + side * 5 - 1, cy + 7, 3, 1, palette::WHITE);
    canvas.FillRect(cx + side * 5, cy + 8, 1, 1, palette::WHITE);
  }
}

void PaintPoisonHeart(int step, const FrameCanvas& canvas) {
  constexpr double THROB[] = {1.0, 1.04, 1.08, 1.04};
  const int cx = canvas.width / 2;
  const int cy = canvas.height / 2 + 4;
  PaintShaded(canvas, RoundHeart(cx, cy, 78 * THROB[step]), HEART_RAMP);
  for (int i = 0; i < 5; ++i)
    PutPixel(canvas, cx - 28 + i, cy - 24 + i / 2, palette::WHITE);
  PaintHeartFace(canvas, cx, cy - 2);
  // Bubbles rise off the top and a drip falls from the point, a step further each frame.
  PaintBubble(canvas, cx - 20 + 2 * step, cy - 36 - 3 * step, 3);
  PaintBubble(canvas, cx + 22 - step, cy - 30 - 4 * step, 2.5);
  PaintBubble(canvas, cx, cy + 40 + 2 * step, 2.5 - 0.3 * step);
}

struct BurstColours {
  Rgba ramp[4];
};

constexpr BurstColours BURSTS[] = {
    {{palette::VIOLET_LIGHT, palette::VIOLET, palette::VIOLET_DARK, palette::VIOLET_DEEP}},
    {{palette::LEAF_LIGHT, palette::LEAF, palette::LEAF_DARK, palette::LEAF_DEEP}},
    {{palette::PETAL_LIGHT, palette::PETAL, palette::PETAL_DARK, palette::PETAL_DEEP}},
};

void PaintHeartBurst(const BurstColours& colours, int step, const FrameCanvas& canvas) {
  constexpr double REACH[] = {36, 42, 46, 42};
  const double cx = canvas.width / 2.0;
  const double cy = canvas.height / 2.0;
  const PixelArt::Shape splash = [=](double u, double v) {
    const double dx = u - cx;
    const double dy = v - cy;
    const double angle = std::atan2(dy, dx);
    const double edge = REACH[step] + 5 * std::cos(7 * angle + step * 0.6);
    return std::hypot(dx, dy) <= edge;
  };
  PaintShaded(canvas, splash, colours.ramp);
  // The heart's two halves, flung apart.
  for (int side : {-1, 1}) {
    const PixelArt::Shape half = RoundHeart(cx + side * (8 + 3 * step), cy - 2 * step, 40);
    // The crack zigzags every five rows and runs between whole pixels.
    const PixelArt::Shape beyondCrack = [=](double u, double v) {
      const int x = static_cast<int>(u);
      const int y = static_cast<int>(v);
      const double crack = cx + side * (8 + 3 * step) + ((y / 5) % 2 == 0 ? 3 : -3);
      return side < 0 ? x < crack : x > crack;
    };
    PaintShaded(canvas, Both(half, beyondCrack), HEART_RAMP);
  }
  for (int i = 0; i < 6; ++i) {
    const double angle = i * 1.047 + step * 0.3;
    const double reach = 24 + 4 * ((i + step) % 3);
    PaintBubble(canvas, cx + reach * std::cos(angle), cy + reach * std::sin(angle), 2.5 + i % 2);
  }
}

void PaintPoisonHeartSheet(const FrameInfo& info, const FrameCanvas& canvas) {
  const int row = info.frame / 4;
  const int step = info.frame % 4;
  if (row == 0) {
    PaintPoisonHeart(step, canvas);
  } else {
    PaintHeartBurst(BURSTS[row - 1], step, canvas);
  }
}

const SheetPainter PAINTERS[] = {
    {"aaabbb/hiyoko.png", &PaintChick},
    {"aaabbb/usakingyo.png", &PaintRabbitGoldfish},
    {"aaabbb/usasheep.png", &PaintRabbitSheep},
    {"aaabbb/usaking.png", &PaintRabbitKing},
    {"aaabbb/usaufo.png", &PaintRabbitSaucer},
    {"aaabbb/dokuganryuuboku.png", &PaintDriftwood},
    {"aaabbb/churinertar.png", &PaintTulipRocket},
    {"aaabbb/sukautargarbera.png", &PaintScouterGerbera},
    {"aaabbb/rozariomorikou.png", &PaintForestMonk},
    {"aaabbb/kokesi.png", &PaintKokeshi},
    {"aaabbb/darumaotiru.png", &PaintStackingDaruma},
    {"aaabbb/tanuki.png", &PaintTanuki},
    {"aaabbb/enogutukai.png", &PaintPaintWielder},
    {"aaabbb/reazar.png", &PaintBeam},
    {"aaabbb/beronobiru.png", &PaintTongue},
    {"aaabbb/dokuhart.png", &PaintPoisonHeartSheet},
};

}  // namespace

std::span<const SheetPainter> CreaturePainters() { return PAINTERS; }

}  // namespace content
