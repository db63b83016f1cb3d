// Items, keys, hearts and the battle's shots.
#include "tools/content/painters.h"

namespace content {

namespace {

const SheetPainter PAINTERS[] = {
    {"", nullptr},
};

}  // namespace

std::span<const SheetPainter> ThingPainters() { return {PAINTERS, 0}; }

}  // namespace content
