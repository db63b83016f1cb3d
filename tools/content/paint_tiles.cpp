// The tiles of the grounds, the office, the hall and the conversation room.
#include "tools/content/painters.h"

namespace content {

namespace {

const SheetPainter PAINTERS[] = {
    {"", nullptr},
};

}  // namespace

std::span<const SheetPainter> TilePainters() { return {PAINTERS, 0}; }

}  // namespace content
