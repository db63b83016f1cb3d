// Portraits, cut-ins, the battle's panels and the ending's pictures.
#include "tools/content/painters.h"

namespace content {

namespace {

const SheetPainter PAINTERS[] = {
    {"", nullptr},
};

}  // namespace

std::span<const SheetPainter> StoryPainters() { return {PAINTERS, 0}; }

}  // namespace content
