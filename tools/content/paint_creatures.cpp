// The enemies of the grounds, the office and the hall.
#include "tools/content/painters.h"

namespace content {

namespace {

const SheetPainter PAINTERS[] = {
    {"", nullptr},
};

}  // namespace

std::span<const SheetPainter> CreaturePainters() { return {PAINTERS, 0}; }

}  // namespace content
