// The enemies of the grounds, the office and the hall.
#include <string>

#include "tools/content/painters.h"
#include "tools/content/pixel_sprite.h"

namespace content {

namespace {

// Walkers' sheets have one row per direction the game moves them: down, right, left, up; the
// column is the step. Facing left is facing right, mirrored.
void PaintWalker(std::string_view source, const FrameInfo& info, const FrameCanvas& canvas) {
  constexpr const char* VIEWS[] = {"down", "right", "right", "up"};
  const int row = info.frame / 4;
  const std::string name = std::string(VIEWS[row]) + "_" + std::to_string(info.frame % 4);
  DrawSprite(canvas, SpriteSource(source).Get(name), 0, 0,
             row == 2 ? Mirror::Horizontal : Mirror::None);
}

void PaintChick(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintWalker("hiyoko.sprite", info, canvas);
}

void PaintRabbitGoldfish(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintWalker("usakingyo.sprite", info, canvas);
}

void PaintRabbitSheep(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintWalker("usasheep.sprite", info, canvas);
}

void PaintRabbitKing(const FrameInfo& info, const FrameCanvas& canvas) {
  PaintWalker("usaking.sprite", info, canvas);
}

const SheetPainter PAINTERS[] = {
    {"aaabbb/hiyoko.png", &PaintChick},
    {"aaabbb/usakingyo.png", &PaintRabbitGoldfish},
    {"aaabbb/usasheep.png", &PaintRabbitSheep},
    {"aaabbb/usaking.png", &PaintRabbitKing},
};

}  // namespace

std::span<const SheetPainter> CreaturePainters() { return PAINTERS; }

}  // namespace content
