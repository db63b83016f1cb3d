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

const SheetPainter PAINTERS[] = {
    {"aaabbb/hiyoko.png", &PaintChick},
    {"aaabbb/usakingyo.png", &PaintRabbitGoldfish},
    {"aaabbb/usasheep.png", &PaintRabbitSheep},
    {"aaabbb/usaking.png", &PaintRabbitKing},
    {"aaabbb/usaufo.png", &PaintRabbitSaucer},
};

}  // namespace

std::span<const SheetPainter> CreaturePainters() { return PAINTERS; }

}  // namespace content
