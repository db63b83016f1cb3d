// The enemies of the grounds, the office and the hall.
#include <span>
#include <string>

#include "tools/content/painters.h"
#include "tools/content/pixel_sprite.h"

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
constexpr FrameRange TANUKI_FRAMES[] = {
    {0, 4, "heart"},    {4, 4, "shooter"}, {8, 1, "leaf_small"}, {9, 1, "leaf_big"},
    {10, 1, "drop"},    {11, 1, "drop_fast"}, {12, 4, "hat"}};

void PaintTanuki(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintFrameRanges("tanuki.sprite", TANUKI_FRAMES, info, canvas);
}

constexpr FrameRange PAINT_WIELDER_FRAMES[] = {{0, 4, "swing"}};

void PaintPaintWielder(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintFrameRanges("enogutukai.sprite", PAINT_WIELDER_FRAMES, info, canvas);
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
};

}  // namespace

std::span<const SheetPainter> CreaturePainters() { return PAINTERS; }

}  // namespace content
