// Menus, notices, speech bubbles, the synopsis, the staff roll, gauges and digits.
#include "tools/content/painters.h"

namespace content {

namespace {

const SheetPainter PAINTERS[] = {
    {"", nullptr},
};

}  // namespace

std::span<const SheetPainter> LetteringPainters() { return {PAINTERS, 0}; }

}  // namespace content
