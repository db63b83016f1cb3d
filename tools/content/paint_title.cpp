// The title screen, the music box and the game-over screen.
#include "tools/content/painters.h"

namespace content {

namespace {

const SheetPainter PAINTERS[] = {
    {"", nullptr},
};

}  // namespace

std::span<const SheetPainter> TitlePainters() { return {PAINTERS, 0}; }

}  // namespace content
