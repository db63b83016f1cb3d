// Erize, her outfits, Shiruco and Crleo as 32 x 32 walkers.
#include "tools/content/painters.h"

namespace content {

namespace {

const SheetPainter PAINTERS[] = {
    {"", nullptr},
};

}  // namespace

std::span<const SheetPainter> CharacterPainters() { return {PAINTERS, 0}; }

}  // namespace content
